#include "desktop/sound/sound_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace squirmaloo {

namespace {

FileStamp StampFrom(const struct stat& status) {
  return {true, static_cast<std::uint64_t>(status.st_size),
          static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

// Closes the descriptor however the read ends.
struct OpenFile {
  int fd;
  ~OpenFile() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

FileStamp StampOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return {};
  return StampFrom(status);
}

SoundFileBytes ReadSoundFile(const std::string& path) {
  SoundFileBytes result;
  // Non-blocking, so a FIFO with no writer opens at once; its type then refuses it.
  const OpenFile file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (file.fd < 0) {
    result.stamp = StampOf(path);
    return result;
  }
  // The type and size of what was opened, not of what the name pointed to a moment before.
  struct stat status {};
  if (fstat(file.fd, &status) != 0) return result;
  result.stamp = StampFrom(status);
  if (!S_ISREG(status.st_mode) || result.stamp.size > kMaxSoundFileBytes) return result;

  // A file growing while it is read is still cut off one byte past the limit and refused.
  std::string bytes(static_cast<std::size_t>(result.stamp.size) + 1, '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = read(file.fd, bytes.data() + got, bytes.size() - got);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return result;
    }
    got += static_cast<std::size_t>(n);
    if (got > kMaxSoundFileBytes) return result;
    // It grew since fstat: keep reading, up to one byte past the limit.
    if (got == bytes.size()) bytes.resize(std::min<std::size_t>(bytes.size() * 2, kMaxSoundFileBytes + 1));
  }
  bytes.resize(got);
  result.bytes = std::move(bytes);
  return result;
}

}  // namespace squirmaloo
