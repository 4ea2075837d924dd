// A file replaced whole: a game killed while it writes leaves the file as it was, or whole, and
// nothing beside it; what it writes is an ordinary file, as the umask has files.
#include "desktop/system/atomic_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/scratch_folder.h"

namespace squirmaloo {
namespace {

namespace fs = std::filesystem;

std::string Text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whether process `pid` has a file of `folder` open (named or not).
bool HasAFileOpenIn(pid_t pid, const fs::path& folder) {
  std::error_code error;
  // With the error code given, a process already gone or a list that can't be opened yields no
  // entries, so the answer is false instead of an exception.
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
    const std::string target = fs::read_symlink(entry.path(), error).string();
    // The added slash keeps out a sibling folder whose name merely starts with this one's.
    if (!error && target.rfind(folder.string() + "/", 0) == 0) return true;
  }
  return false;
}

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  // Declared before file_, which is built from it: members initialise in this order.
  const fs::path folder_ = testing::ScratchFolder("atomic-file");
  const fs::path file_ = folder_ / "game.json";
};

TEST_F(AtomicFile, AWriterKilledWhileWritingLeavesNothingBeside) {
  // 64 MiB, so that the write lasts long enough to be seen and killed midway.
  const std::string content(64u * 1024 * 1024, 'x');
  int caught = 0;
  for (int attempt = 0; attempt < 5 && caught < 3; ++attempt) {
    std::ofstream(file_) << "as it was";
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      std::string error;
      // _exit leaves the forked child without running the exit handlers or flushing the buffers it
      // copied from the test process.
      _exit(ReplaceFile(file_.string(), content, error) ? 0 : 1);
    }
    // Spins until the child has a file open in the folder, or has ended and been reaped here.
    while (!HasAFileOpenIn(writer, folder_) && waitpid(writer, nullptr, WNOHANG) == 0) {
    }
    kill(writer, SIGKILL);
    // Once this returns the child is gone, so what is read below no longer changes.
    waitpid(writer, nullptr, 0);
    const std::string now = Text(file_);
    EXPECT_TRUE(now == "as it was" || now == content) << now.size() << " bytes";
    if (now == "as it was") ++caught;  // killed with the write under way
    std::vector<std::string> beside;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      if (entry.path() != file_) beside.push_back(entry.path().filename().string());
    }
    // The message is evaluated only on failure, when front() has an element.
    EXPECT_TRUE(beside.empty()) << "left beside the file: " << beside.front();
    for (const std::string& name : beside) fs::remove(folder_ / name);
  }
  EXPECT_GT(caught, 0) << "no writer was killed while it wrote";
}

TEST_F(AtomicFile, WritesAnOrdinaryFileAsTheUmaskHasFiles) {
  for (const mode_t mask : {022, 077, 002}) {
    const mode_t was = umask(mask);
    std::string error;
    ASSERT_TRUE(ReplaceFile(file_.string(), "content", error)) << error;
    umask(was);
    struct stat status {};
    ASSERT_EQ(stat(file_.c_str(), &status), 0);
    // 022 gives 0644, 077 gives 0600, 002 gives 0664. From the second round on a file with the
    // previous mode is replaced, so its mode must not carry over.
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask) << std::oct << mask;
    EXPECT_EQ(Text(file_), "content");
  }
}

}  // namespace
}  // namespace squirmaloo
