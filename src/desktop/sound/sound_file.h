// Reading a sound file's bytes safely: only a regular file of at most 64 MB is read, and opening
// never waits on a FIFO or a device. Called by the sound bank's loading thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace squirmaloo {

inline constexpr std::uint64_t kMaxSoundFileBytes = 64ull * 1024 * 1024;

// What tells one version of a file from the next: a file that failed is read again only once
// this has changed.
struct FileStamp {
  bool exists = false;
  std::uint64_t size = 0;
  std::int64_t modified_ns = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::string& path);

struct SoundFileBytes {
  std::optional<std::string> bytes;  // empty when the file may not or could not be read
  FileStamp stamp;                   // of the file as it was opened (or looked at)
};

// The whole file when it is a regular file of at most kMaxSoundFileBytes, read in full.
SoundFileBytes ReadSoundFile(const std::string& path);

}  // namespace squirmaloo
