// What the sound loader may read: only a regular file of at most 64 MB, in full, and opening
// never waits, whatever the name points at.
#include "desktop/sound/sound_file.h"
#include "support/scratch_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace squirmaloo {
namespace {

namespace fs = std::filesystem;

// One row of the table below: `make` puts something, or nothing, at the path it is given, and
// `bytes_read` is the size the read must then have. Zero is not the same as empty: an empty file
// is read successfully as 0 bytes, a missing one gives no bytes at all.
struct Kind {
  const char* name;
  std::function<void(const fs::path&)> make;
  std::optional<std::uint64_t> bytes_read;  // empty: refused
};

// GoogleTest prints a case by this, instead of its bytes.
void PrintTo(const Kind& kind, std::ostream* out) {
  *out << kind.name << ": ";
  if (kind.bytes_read) {
    *out << *kind.bytes_read << " bytes read";
  } else {
    *out << "refused";
  }
}

void Sized(const fs::path& path, std::uint64_t size) {
  // resize_file works only on a file that exists, so an empty one is created and closed first.
  std::ofstream(path).close();
  fs::resize_file(path, size);  // sparse, so cheap at any size
}

class SoundFileKinds : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    folder_ = testing::ScratchFolder("sound-file");
    fs::create_directories(folder_);
  }
  // remove_all deletes a symlink itself and does not follow it, so the links to /dev are harmless
  // here.
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

// A blocking open of a fifo for reading waits until a writer comes, so a loader that waited would
// hang in that case rather than fail an expectation.
TEST_P(SoundFileKinds, OnlyARegularFileUpToTheLimitIsRead) {
  const fs::path path = folder_ / "eat.wav";
  GetParam().make(path);
  const SoundFileBytes read = ReadSoundFile(path.string());
  if (GetParam().bytes_read) {
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(read.bytes.has_value());
    EXPECT_EQ(read.bytes->size(), *GetParam().bytes_read);
  } else {
    EXPECT_FALSE(read.bytes.has_value());
  }
  // The stamp the retry rule compares is the one a later look at the unchanged file gives.
  EXPECT_EQ(read.stamp, StampOf(path.string()));
}

// The limit is inclusive: a file of exactly kMaxSoundFileBytes is read in full, one byte more is
// refused. The names become test names, so they keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SoundFileKinds,
    ::testing::Values(
        Kind{"small", [](const fs::path& p) { std::ofstream(p) << "RIFF...."; }, 8},
        Kind{"empty", [](const fs::path& p) { std::ofstream(p).close(); }, 0},
        Kind{"at_the_limit", [](const fs::path& p) { Sized(p, kMaxSoundFileBytes); }, kMaxSoundFileBytes},
        Kind{"one_byte_too_large", [](const fs::path& p) { Sized(p, kMaxSoundFileBytes + 1); }, std::nullopt},
        Kind{"missing", [](const fs::path&) {}, std::nullopt},
        Kind{"a_folder", [](const fs::path& p) { fs::create_directory(p); }, std::nullopt},
        Kind{"a_fifo_without_writer", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
             std::nullopt},
        Kind{"endless_zeros", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, std::nullopt},
        Kind{"endless_noise", [](const fs::path& p) { fs::create_symlink("/dev/urandom", p); },
             std::nullopt},
        Kind{"a_link_to_a_small_file",
             [](const fs::path& p) {
               std::ofstream(p.parent_path() / "real.wav") << "1234";
               // A relative target is resolved from the link's own folder, so this finds the
               // sibling file. The 4 bytes expected are the target's; the link's own size would be
               // 8, the length of "real.wav".
               fs::create_symlink("real.wav", p);
             },
             4}),
    [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

TEST(FileStamp, TellsAChangeOfSizeOrTimeAndNothingElse) {
  // The process id keeps test runs going on at the same time off each other's file.
  const fs::path path = fs::temp_directory_path() / ("squirmaloo-stamp-" + std::to_string(getpid()));
  std::ofstream(path) << "abc";
  const FileStamp first = StampOf(path.string());
  EXPECT_TRUE(first.exists);
  EXPECT_EQ(StampOf(path.string()), first);

  const auto when = fs::last_write_time(path);
  // Rewriting moves the time, so it is put back; only the contents then differ, and the stamp must
  // not notice.
  std::ofstream(path) << "xyz";  // same size
  fs::last_write_time(path, when);
  EXPECT_EQ(StampOf(path.string()), first);

  // The size is still 3, so the time alone makes the difference.
  fs::last_write_time(path, when + std::chrono::seconds(1));
  EXPECT_NE(StampOf(path.string()), first);

  fs::last_write_time(path, when);
  std::ofstream(path, std::ios::app) << "d";
  // Appending made the file 4 bytes long and moved its time; with the time put back, only the size
  // differs.
  fs::last_write_time(path, when);
  EXPECT_NE(StampOf(path.string()), first);

  // A file that is gone has the same stamp as a default-constructed FileStamp.
  fs::remove(path);
  EXPECT_EQ(StampOf(path.string()), FileStamp{});
}

}  // namespace
}  // namespace squirmaloo
