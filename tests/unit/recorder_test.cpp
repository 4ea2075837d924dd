// The record's once-a-second writes run off the event loop: a save returns while its write is
// still under way, the newest copy waiting replaces an older one, a failed write is made again,
// and the end of the game is on disk when Finish returns.
#include "desktop/record/recorder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "playfield/layout.h"

namespace squirmaloo {
namespace {

using namespace std::chrono_literals;

// Files in memory, whose writes can be held up or made to fail, as a slow disk or a full one.
class Disk {
 public:
  FileReplacer Replacer() {
    return [this](const std::string&, const std::string& content, std::string& error) {
      std::unique_lock lock(mutex_);
      ++started_;
      started_changed_.notify_all();
      // A bound, not a measure: a save made on the loop would wait here for ever.
      if (!released_.wait_for(lock, 20s, [this] { return !holding_; })) {
        timed_out_ = true;
        return false;
      }
      if (failures_left_ > 0) {
        --failures_left_;
        error = "No space left on device";
        return false;
      }
      written_.push_back(content);
      return true;
    };
  }
  void Hold() {
    const std::lock_guard lock(mutex_);
    holding_ = true;
  }
  void Release() {
    {
      const std::lock_guard lock(mutex_);
      holding_ = false;
    }
    released_.notify_all();
  }
  void FailNext(int count) {
    const std::lock_guard lock(mutex_);
    failures_left_ = count;
  }
  void WaitForStarted(int count) {
    std::unique_lock lock(mutex_);
    started_changed_.wait_for(lock, 20s, [&] { return started_ >= count; });
  }
  std::vector<std::string> written() {
    const std::lock_guard lock(mutex_);
    return written_;
  }
  bool timed_out() {
    const std::lock_guard lock(mutex_);
    return timed_out_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  std::condition_variable started_changed_;
  bool holding_ = false;
  bool timed_out_ = false;
  int failures_left_ = 0;
  int started_ = 0;
  std::vector<std::string> written_;
};

std::size_t EventsIn(const std::string& document) {
  return nlohmann::json::parse(document)["events"].size();
}

bool Ended(const std::string& document) { return nlohmann::json::parse(document)["expect"]["ended"]; }

// A recorder started on a game, writing to a disk of its own.
class Recording : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(recorder.Start("game.json", game, field)); }

  Disk disk;
  Recorder recorder{disk.Replacer()};
  const Playfield field = StartUp();
  RecordedGame game = BeginRecording(field);
};

TEST_F(Recording, ASaveReturnsWhileItsWriteIsUnderWay) {
  disk.Hold();
  RecordTimer(game, 0);
  recorder.SaveIfDue(1000, game, field);  // on the loop: must not wait for the held write
  disk.WaitForStarted(2);
  EXPECT_FALSE(disk.timed_out());
  EXPECT_EQ(disk.written().size(), 1u);  // only the start is on disk yet
  disk.Release();
  recorder.Finish(game, field, false);
  const std::vector<std::string> written = disk.written();
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(EventsIn(written[1]), 1u);
}

TEST_F(Recording, TheNewestCopyWaitingReplacesAnOlderOne) {
  disk.Hold();
  RecordTimer(game, 0);
  recorder.SaveIfDue(1000, game, field);
  disk.WaitForStarted(2);  // that one is being written, held
  RecordTimer(game, 0);
  recorder.SaveIfDue(2000, game, field);  // waits
  RecordTimer(game, 0);
  recorder.SaveIfDue(3000, game, field);  // replaces the one waiting
  disk.Release();
  recorder.Finish(game, field, false);  // nothing new: waits for the two writes
  recorder.Finish(game, field, true);
  const std::vector<std::string> written = disk.written();
  ASSERT_EQ(written.size(), 4u);  // the start, the held one, the newest, the end
  EXPECT_EQ(EventsIn(written[1]), 1u);
  EXPECT_EQ(EventsIn(written[2]), 3u);
  EXPECT_FALSE(Ended(written[2]));
  EXPECT_EQ(EventsIn(written[3]), 3u);
  EXPECT_TRUE(Ended(written[3]));
}

TEST_F(Recording, AFailedWriteIsMadeAgainAtTheNextSecond) {
  disk.FailNext(1);
  RecordTimer(game, 0);
  recorder.SaveIfDue(1000, game, field);
  // No new event comes, but what the failed write held is written at a later second.
  std::uint64_t now = 1000;
  for (int second = 0; second < 20000 && disk.written().size() < 2; ++second) {
    std::this_thread::sleep_for(1ms);
    recorder.SaveIfDue(now += 1000, game, field);
  }
  const std::vector<std::string> written = disk.written();
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(EventsIn(written[1]), 1u);
}

TEST_F(Recording, AFailedWriteIsMadeAgainByFinishAtTheLatest) {
  disk.FailNext(1);
  RecordTimer(game, 0);
  recorder.SaveIfDue(1000, game, field);
  recorder.Finish(game, field, false);
  const std::vector<std::string> written = disk.written();
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(EventsIn(written[1]), 1u);
}

TEST_F(Recording, TheEndIsOnDiskWhenFinishReturns) {
  RecordTimer(game, 0);
  recorder.Finish(game, field, true);
  const std::vector<std::string> written = disk.written();
  ASSERT_EQ(written.size(), 2u);
  EXPECT_TRUE(Ended(written[1]));
  recorder.Finish(game, field, true);  // the same end: not written again
  EXPECT_EQ(disk.written().size(), 2u);
}

// The end of the game not on disk is never a silent success: the last write's failure is one
// line of its own, naming the file and the reason, and Close says so for the exit status.
TEST_F(Recording, AnEndNotWrittenIsOneLineAndCloseSaysSo) {
  const std::string end_line = "squirmaloo: cannot record the end of the game to game.json: No space left on device\n";
  const std::string stretch_line = "squirmaloo: cannot record the game to game.json: No space left on device\n";
  struct Case {
    const char* about;
    int failures;
    bool saved_in_play;  // a once-a-second save comes first
    bool closed;
    std::string said;
  };
  const Case cases[] = {
      {"only the last write fails", 1, false, false, end_line},
      {"failing since a save in play", 1000, true, false, stretch_line + end_line},
      {"the save in play fails, the last is written", 1, true, true, stretch_line},
  };
  for (const Case& c : cases) {
    Disk disk;
    Recorder recorder{disk.Replacer()};
    RecordedGame played = BeginRecording(field);
    ASSERT_TRUE(recorder.Start("game.json", played, field));
    disk.FailNext(c.failures);
    RecordTimer(played, 0);
    ::testing::internal::CaptureStderr();
    if (c.saved_in_play) {
      recorder.SaveIfDue(1000, played, field);
      disk.WaitForStarted(2);
    }
    RecordTimer(played, 0);
    EXPECT_EQ(recorder.Close(played, field, false), c.closed) << c.about;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.said) << c.about;
    if (c.closed) {
      EXPECT_EQ(EventsIn(disk.written().back()), 2u) << c.about;
    }
  }
}

// The game-over box's write is the end as far as it goes; a failure is told by Close, once.
TEST_F(Recording, AFailedWriteOfTheBoxIsToldOnlyIfTheLastFailsToo) {
  disk.FailNext(2);
  RecordTimer(game, 0);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(recorder.Finish(game, field, true));
  EXPECT_FALSE(recorder.Close(game, field, true));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "squirmaloo: cannot record the end of the game to game.json: No space left on device\n");
  EXPECT_TRUE(recorder.Close(game, field, true));  // written at last
  EXPECT_TRUE(Ended(disk.written().back()));
}

}  // namespace
}  // namespace squirmaloo
