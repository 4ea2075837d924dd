// The timers' beat: when each is due, ties, switching on and off, and pauses that keep the rest
// of an interval.
#include "platform/timer_scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace squirmaloo {
namespace {

// Times are plain millisecond numbers passed in by the tests, so nothing waits on a real clock.
// Sync shows the scheduler the timers at a moment, Due and NextDue ask what is to fire and when,
// and Fired moves a timer on to its next beat. Timers are named by their position in the list: in
// `timers`, fast is 0 and slow is 1. The list holds pointers, so a test changes Enabled on the
// fixture's timer and then calls Sync again.
struct Clocked : ::testing::Test {
  Timer slow{200, true};
  Timer fast{1, false};
  std::vector<const Timer*> timers{&fast, &slow};
  TimerScheduler scheduler;
};

TEST_F(Clocked, EnabledTimerIsDueOneIntervalAfterStart) {
  scheduler.Sync(timers, 1000);
  EXPECT_FALSE(scheduler.Due(1199));
  EXPECT_EQ(scheduler.Due(1200), std::optional<std::size_t>(1));
  EXPECT_EQ(scheduler.NextDue(), std::optional<std::uint64_t>(1200));
}

TEST_F(Clocked, NeverFiresMoreOftenThanTheFloor) {
  fast.Enabled = true;
  scheduler.Sync(timers, 0);
  EXPECT_FALSE(scheduler.Due(14));
  EXPECT_EQ(scheduler.Due(15), std::optional<std::size_t>(0));
  scheduler.Fired(0, 16);
  // The next beat counts from the due time, 15 + 15 = 30, not from the 16 at which it fired, so
  // small delays don't add up.
  EXPECT_EQ(scheduler.NextDue(), std::optional<std::uint64_t>(30));
}

TEST_F(Clocked, LateTimerFiresOnceThenBeatsFromThatMoment) {
  scheduler.Sync(timers, 0);
  // The handler ran from 200 to 900: the beats at 400, 600 and 800 are dropped, not queued.
  scheduler.Fired(1, 900);
  // The beat after 200 would be 400, already past at 900, so the timer is due at 900 itself;
  // firing at 901 then gives 900 + 200 = 1100.
  EXPECT_EQ(scheduler.Due(900), std::optional<std::size_t>(1));
  scheduler.Fired(1, 901);
  EXPECT_EQ(scheduler.NextDue(), std::optional<std::uint64_t>(1100));
}

TEST_F(Clocked, SwitchingOnStartsAFreshInterval) {
  slow.Enabled = false;
  scheduler.Sync(timers, 0);
  fast.Enabled = true;
  scheduler.Sync(timers, 500);
  EXPECT_FALSE(scheduler.Due(514));
  EXPECT_EQ(scheduler.Due(515), std::optional<std::size_t>(0));
  // Staying on does not restart it.
  scheduler.Sync(timers, 510);
  EXPECT_EQ(scheduler.NextDue(), std::optional<std::uint64_t>(515));
}

TEST_F(Clocked, SwitchedOffTimerNeverFires) {
  scheduler.Sync(timers, 0);
  slow.Enabled = false;
  scheduler.Sync(timers, 100);
  EXPECT_FALSE(scheduler.Due(10000));
  EXPECT_FALSE(scheduler.NextDue());
  slow.Enabled = true;
  scheduler.Sync(timers, 10000);
  // The old due time of 200 is forgotten: a full interval runs from 10000.
  EXPECT_EQ(scheduler.NextDue(), std::optional<std::uint64_t>(10200));
}

TEST_F(Clocked, EarliestDueFiresFirst) {
  fast.Enabled = true;
  scheduler.Sync(timers, 0);
  // Both are due at 300: the fast one since 15, the slow one since 200.
  EXPECT_EQ(scheduler.Due(300), std::optional<std::size_t>(0));
}

TEST_F(Clocked, TiesGoToTheFirstTimer) {
  Timer same{200, true};
  std::vector<const Timer*> three{&fast, &same, &slow};
  scheduler.Sync(three, 0);
  EXPECT_EQ(scheduler.Due(200), std::optional<std::size_t>(1));
  // Firing moves `same` on to 400, which leaves slow, index 2 in this list, as the one still due
  // at 200.
  scheduler.Fired(1, 200);
  EXPECT_EQ(scheduler.Due(200), std::optional<std::size_t>(2));
}

TEST_F(Clocked, NothingIsDueWhilePaused) {
  scheduler.Sync(timers, 0);
  scheduler.Pause(100);
  EXPECT_TRUE(scheduler.paused());
  EXPECT_FALSE(scheduler.Due(100000));
  EXPECT_FALSE(scheduler.NextDue());
}

// Each case pauses and resumes once and says when the 200 ms timer started at 0 is due next.
struct PauseCase {
  const char* what;
  std::uint64_t pause;
  std::uint64_t resume;
  std::uint64_t due;
};

TEST_F(Clocked, ResumingLeavesTheRestOfTheInterval) {
  const PauseCase cases[] = {
      {"paused 150 ms into the interval", 150, 1150, 1200},
      {"paused at once", 0, 5000, 5200},
      {"resumed at the moment of pausing", 120, 120, 200},
      {"paused when overdue: due at once", 260, 900, 900 - 60},
  };
  // A pause shifts the due time by its own length: paused at 150 and resumed at 1150, 200 becomes
  // 1200. The overdue case goes from 200 to 200 + 640 = 840, still 60 ms overdue at 900.
  for (const PauseCase& c : cases) {
    TimerScheduler fresh;
    fresh.Sync(timers, 0);
    fresh.Pause(c.pause);
    fresh.Resume(c.resume);
    EXPECT_FALSE(fresh.paused()) << c.what;
    EXPECT_EQ(fresh.NextDue(), std::optional<std::uint64_t>(c.due)) << c.what;
    // An overdue timer's due time lies before the resume, so the later of the two is the moment to
    // ask about.
    EXPECT_EQ(fresh.Due(std::max(c.due, c.resume)), std::optional<std::size_t>(1)) << c.what;
  }
}

TEST_F(Clocked, PausingTwiceIsOnePauseAndResumingUnpausedDoesNothing) {
  scheduler.Sync(timers, 0);
  scheduler.Resume(50);
  EXPECT_EQ(scheduler.NextDue(), std::optional<std::uint64_t>(200));
  scheduler.Pause(100);
  // The first pause counts: 100 ms were left at 100, so resuming at 600 gives 700. Counting from
  // 400 would give 400.
  scheduler.Pause(400);
  scheduler.Resume(600);
  EXPECT_EQ(scheduler.NextDue(), std::optional<std::uint64_t>(700));
}

TEST_F(Clocked, ATimerSwitchedOnWhilePausedStartsItsIntervalOnResuming) {
  slow.Enabled = false;
  scheduler.Sync(timers, 0);
  scheduler.Pause(100);
  slow.Enabled = true;
  scheduler.Sync(timers, 300);
  scheduler.Resume(1000);
  // The 700 ms between the Sync at 300 and the resume don't count: 1000 + 200 = 1200.
  EXPECT_EQ(scheduler.NextDue(), std::optional<std::uint64_t>(1200));
}

TEST_F(Clocked, BeatsRunOnAfterAPauseWithoutMakingUpTheTimePaused) {
  scheduler.Sync(timers, 0);
  scheduler.Fired(1, 200);  // due at 400
  scheduler.Pause(300);
  scheduler.Resume(10300);  // 100 ms left
  // Due at 400 and paused at 300 leaves 100 ms, so 10399 is one short; the beat after 10400 is
  // again a whole interval away.
  EXPECT_FALSE(scheduler.Due(10399));
  EXPECT_EQ(scheduler.Due(10400), std::optional<std::size_t>(1));
  scheduler.Fired(1, 10400);
  EXPECT_EQ(scheduler.NextDue(), std::optional<std::uint64_t>(10600));
}

}  // namespace
}  // namespace squirmaloo
