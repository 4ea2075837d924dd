/*
 * Runs a recorded game once on local copies, to learn when each event falls and to keep snapshots,
 * then moves field_ and platform_ along the same events by the clock, by single steps or by seeks.
 * events_run_ is the next index into both events_ and times_, which grow together. Pausing and
 * changing speed go through Advance first, so real time already gone counts at the old speed.
 */
#include "session/watch.h"

#include <algorithm>

#include "document/expect.h"
#include "document/run_event.h"
#include "document/state_json.h"
#include "form_events.h"
#include "platform/timer_scheduler.h"
#include "playfield/counters.h"

namespace squirmaloo {

namespace {

// The added one gives an event or a snapshot a cost even when the part count is zero.
std::uint64_t PartsOf(const Playfield& field) {
  return static_cast<std::uint64_t>(CounterValue(field.Parts)) + 1;
}

}  // namespace

Watch::Watch(const ReplayDocument& document, std::uint64_t now, SnapshotBudget budget) : clock_(now) {
  Playfield field = document.field;
  HeadlessPlatform platform = PlatformFor(document);
  expect_ = document.expect;
  field_ = field;
  platform_ = platform;

  // The timers' schedule as the game ran it: each timer event falls when its timer was due.
  std::vector<const Timer*> timers;
  // The pointers lead into the local `field`, which RunEvent changes in place, so each Sync sees
  // the timers as the last event left them.
  for (const TimerBinding& binding : kTimers) timers.push_back(&(field.*binding.timer));
  TimerScheduler scheduler;
  scheduler.Sync(timers, 0);
  std::uint64_t time = 0;
  std::uint64_t work = 0;
  std::uint64_t every = budget.work;
  std::uint64_t kept_parts = PartsOf(field);
  snapshots_.push_back({0, field, platform});
  for (const ReplayEvent& event : document.events) {
    if (platform.ended) break;
    const bool timer = event.kind == ReplayEvent::Kind::Timer;
    if (timer) {
      // Taking the larger keeps times_ from ever running backwards, which the binary search in
      // SeekToTime needs. An event of another kind takes the time of the one before it.
      if (const auto due = scheduler.DueOf(event.timer)) time = std::max(time, *due);
    }
    events_.push_back(event);
    times_.push_back(time);
    RunEvent(event, field, platform);
    platform.sounds.clear();  // heard when watched, not now
    if (timer) scheduler.Fired(event.timer, time);
    scheduler.Sync(timers, time);
    work += PartsOf(field);
    if (work < every) continue;
    work = 0;
    snapshots_.push_back({events_.size(), field, platform});
    kept_parts += PartsOf(field);
    if (kept_parts > budget.parts) {
      std::vector<Snapshot> thinned;
      kept_parts = 0;
      // Even places stay, so the snapshot at the start survives every thinning, as RestoreBefore
      // requires. Seven snapshots become four: 0, 2, 4 and 6. The parts are counted before the
      // move empties the old entry.
      for (std::size_t i = 0; i < snapshots_.size(); i += 2) {
        kept_parts += PartsOf(snapshots_[i].field);
        thinned.push_back(std::move(snapshots_[i]));
      }
      snapshots_ = std::move(thinned);
      every *= 2;
    }
  }
  duration_ = times_.empty() ? 0 : times_.back();
}

void Watch::RunNext() {
  RunEvent(events_[events_run_], field_, platform_);
  ++events_run_;
}

// Rounds up, so that waking then finds the event due. At speed 6 a real millisecond is 256
// quarters, so an event 800 quarters away gives (800 + 255) >> 8 = 4, and 4 * 256 covers it.
std::uint64_t Watch::RealUntil(std::uint64_t time) const {
  const std::uint64_t target = time << kQuarters;
  if (target <= time_) return 1;
  const int shift = speed_ + kQuarters;
  const std::uint64_t step = std::uint64_t{1} << shift;
  return std::max<std::uint64_t>(1, (target - time_ + step - 1) >> shift);
}

void Watch::Advance(std::uint64_t now) {
  // A clock that steps back counts as no time passed. clock_ moves on even while paused, or the
  // whole pause would be played through at once on resuming.
  const std::uint64_t elapsed = now > clock_ ? now - clock_ : 0;
  clock_ = now;
  if (!playing_) return;
  time_ = std::min(time_ + (elapsed << (speed_ + kQuarters)), duration_ << kQuarters);
  while (!at_end() && (times_[events_run_] << kQuarters) <= time_) RunNext();
  if (at_end()) playing_ = false;
}

std::optional<std::uint64_t> Watch::NextWake() const {
  if (!playing_ || at_end()) return std::nullopt;
  return clock_ + RealUntil(times_[events_run_]);
}

void Watch::TogglePause(std::uint64_t now) {
  Advance(now);
  // At the end this stays paused; playing again takes a seek back first.
  playing_ = !playing_ && !at_end();
}

void Watch::Step() {
  playing_ = false;
  if (at_end()) return;
  RunNext();
  // Time moves up to the event just run, so playing on measures the wait for the next one from
  // there.
  time_ = std::max(time_, times_[events_run_ - 1] << kQuarters);
}

bool Watch::Slower(std::uint64_t now) {
  Advance(now);
  if (speed_ == kSlowest) return false;
  --speed_;
  return true;
}

bool Watch::Faster(std::uint64_t now) {
  Advance(now);
  if (speed_ == kFastest) return false;
  ++speed_;
  return true;
}

void Watch::RestoreBefore(std::size_t events) {
  // The last snapshot at or before `events`; the first is the start.
  auto at = std::upper_bound(snapshots_.begin(), snapshots_.end(), events,
                             [](std::size_t n, const Snapshot& snapshot) { return n < snapshot.events; });
  // The first snapshot stands at 0 events, so there is always one before `at`. With snapshots at
  // 0, 40 and 80, going from 90 back to 60 restores 40, and the caller runs the other 20.
  const Snapshot& from = *std::prev(at);
  // Running on from here is never longer than from the snapshot.
  if (events >= events_run_ && events_run_ >= from.events) return;
  field_ = from.field;
  platform_ = from.platform;
  events_run_ = from.events;
}

void Watch::SeekToEvent(std::size_t events) {
  events = std::min(events, events_.size());
  RestoreBefore(events);
  while (events_run_ < events && !at_end()) RunNext();
  platform_.sounds.clear();  // a seek is not heard
  // After n events the time is that of event n - 1. Reaching the end pauses; otherwise a seek
  // leaves playing or paused as it was.
  time_ = events_run_ == 0 ? 0 : times_[events_run_ - 1] << kQuarters;
  if (at_end()) playing_ = false;
}

void Watch::SeekToTime(std::uint64_t time) {
  time = std::min(time, duration_);
  // Events due exactly at `time` are counted in: with times 0, 200, 200 and 400, seeking to 200
  // runs three.
  const auto due = std::upper_bound(times_.begin(), times_.end(), time);
  SeekToEvent(static_cast<std::size_t>(due - times_.begin()));
  // SeekToEvent stops at the last event's time; this carries the clock on to the moment asked for,
  // between two events.
  if (!at_end()) time_ = std::max(time_, time << kQuarters);
}

void Watch::SeekBy(std::int64_t milliseconds) {
  // Signed, so a seek back past the start stops at 0 instead of wrapping to a huge time.
  const std::int64_t now = static_cast<std::int64_t>(time());
  SeekToTime(static_cast<std::uint64_t>(std::max<std::int64_t>(0, now + milliseconds)));
}

// Judges the state as it stands now, so the answer fits only once the watch is at its end.
std::string Watch::Verdict() const {
  if (expect_) {
    const WindowSize window{platform_.width, platform_.height};
    if (const auto difference = FirstDifference(StateJson(field_, window), platform_.ended, *expect_)) {
      return *difference;
    }
  }
  return RunToItsEnd(expect_.has_value(), events_run_);
}

std::vector<std::string> Watch::TakeSounds() {
  std::vector<std::string> sounds;
  for (const SoundRun& run : platform_.sounds) {
    if (std::find(sounds.begin(), sounds.end(), run.file_name) == sounds.end()) sounds.push_back(run.file_name);
  }
  // What has been heard need not be kept: a long watch would keep every play.
  platform_.sounds.clear();
  return sounds;
}

}  // namespace squirmaloo
