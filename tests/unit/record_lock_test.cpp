// One game to a record: the lock file's name beside the record, held against every other taker
// while its holder lives, taken again once a holder killed hard is gone, removed by one that ends
// in order, and never made through a link planted at its name.
#include "desktop/record/record_lock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "support/scratch_folder.h"

namespace squirmaloo {
namespace {

namespace fs = std::filesystem;

TEST(RecordLockPath, IsBesideTheRecordAndAsLongWhateverItsName) {
  const std::string suffix = RecordLockPath("game.json").substr(2);
  EXPECT_EQ(RecordLockPath("game.json"), "./" + suffix);
  EXPECT_EQ(RecordLockPath("/records/game.json"), "/records/" + suffix);
  EXPECT_EQ(RecordLockPath("/game.json"), "/" + suffix);
  EXPECT_EQ(suffix.size(), std::string(".squirmaloo-lock-").size() + 16);
  EXPECT_EQ(suffix.rfind(".squirmaloo-lock-", 0), 0u);
  EXPECT_NE(RecordLockPath("other.json"), RecordLockPath("game.json"));
  EXPECT_EQ(RecordLockPath("/r/" + std::string(250, 'r')).size(), std::string("/r/").size() + suffix.size());
}

class RecordLock : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  const fs::path folder_ = testing::ScratchFolder("record-lock");
  const std::string record_ = (folder_ / "game.json").string();
};

TEST_F(RecordLock, IsHeldAgainstEveryOtherTakerUntilItsHolderEnds) {
  std::string error;
  {
    FileLock first;
    ASSERT_EQ(first.Take(RecordLockPath(record_), error), Locking::kTaken) << error;
    FileLock second;
    EXPECT_EQ(second.Take(RecordLockPath(record_), error), Locking::kHeldElsewhere);
    ::testing::internal::CaptureStderr();
    FileLock third;
    EXPECT_FALSE(LockRecord(third, record_));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "squirmaloo: cannot record the game to " + record_ + ": another game is recording to it\n");
  }
  // Ended in order: nothing is left beside the record, and the next game takes it.
  EXPECT_TRUE(fs::is_empty(folder_));
  FileLock next;
  EXPECT_TRUE(LockRecord(next, record_));
}

TEST_F(RecordLock, AHolderKilledHardLeavesALockTheNextGameTakes) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    FileLock lock;
    std::string error;
    const char taken = lock.Take(RecordLockPath(record_), error) == Locking::kTaken ? 'y' : 'n';
    (void)!write(ready[1], &taken, 1);
    pause();
    _exit(0);
  }
  char taken = 0;
  ASSERT_EQ(read(ready[0], &taken, 1), 1);
  ASSERT_EQ(taken, 'y');
  FileLock while_alive;
  std::string error;
  EXPECT_EQ(while_alive.Take(RecordLockPath(record_), error), Locking::kHeldElsewhere);
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  EXPECT_TRUE(fs::exists(RecordLockPath(record_)));  // left behind
  FileLock after;
  EXPECT_EQ(after.Take(RecordLockPath(record_), error), Locking::kTaken) << error;
}

TEST_F(RecordLock, ALinkAtItsNameIsNotFollowed) {
  const fs::path victim = folder_ / "victim";
  std::ofstream(victim) << "precious";
  fs::create_symlink(victim, RecordLockPath(record_));
  ::testing::internal::CaptureStderr();
  FileLock lock;
  EXPECT_FALSE(LockRecord(lock, record_));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said.rfind("squirmaloo: cannot record the game to " + record_ + ": ", 0), 0u) << said;
  std::ifstream in(victim);
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, "precious");
}

}  // namespace
}  // namespace squirmaloo
