// A recorded game watched: its events replayed on its start exactly as the replay driver runs
// them, each at the moment of the game it ran at (inferred from the timers: a tick every 200 ms,
// the food's every 6 s, the shake's and the explosion's steps at 15 ms; key releases and resizes
// where they fell between), at a speed from 1/4x to 64x, paused, stepped, or sought anywhere. A
// seek lands on the state a straight replay reaches at that event: it starts from the nearest
// snapshot of the state taken on the way and runs on from there. At the end, the verdict.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/replay_document.h"
#include "document/state_fields.h"
#include "platform/headless_platform.h"
#include "playfield/playfield.h"

namespace squirmaloo {

// How often a watch keeps snapshots: about every `work` part-steps of running (a part moved by one
// event), so a seek runs about that much at most; and at most `parts` parts in all, beyond which
// every other one goes and they are kept half as often. Each is a whole playfield.
struct SnapshotBudget {
  std::uint64_t work = 100000;
  std::uint64_t parts = 500000;
};

class Watch {
 public:
  // Speeds are powers of two: 2^kSlowest to 2^kFastest times the game's own pace.
  static constexpr int kSlowest = -2;
  static constexpr int kFastest = 6;
  // About 25 movement ticks: what the arrows seek by.
  static constexpr std::uint64_t kSeekStep = 5000;

  // `document` as ReadReplayDocument gives it; the whole game is run once here, to know when
  // each event falls and to keep the snapshots a seek starts from. Watching starts at the
  // start, playing, at `now`.
  Watch(const ReplayDocument& document, std::uint64_t now, SnapshotBudget budget = {});

  // The clock: runs the events whose time has come by `now` at the current speed.
  void Advance(std::uint64_t now);
  // When the next event falls due at `now`'s speed, if playing and not at the end.
  std::optional<std::uint64_t> NextWake() const;

  void TogglePause(std::uint64_t now);
  // One event on, paused.
  void Step();
  // Half and double the speed, within kSlowest and kFastest; returns whether it changed.
  bool Slower(std::uint64_t now);
  bool Faster(std::uint64_t now);
  // To the state after `events` events (clamped to the game's), at that event's time.
  void SeekToEvent(std::size_t events);
  // To the game's moment `time` ms after its start: every event due by then has run.
  void SeekToTime(std::uint64_t time);
  void SeekBy(std::int64_t milliseconds);

  const Playfield& field() const { return field_; }
  std::size_t events_run() const { return events_run_; }
  std::size_t event_count() const { return times_.size(); }
  std::uint64_t time() const { return time_ >> kQuarters; }  // the game's time now, ms
  std::uint64_t duration() const { return duration_; }  // the game's time at its last event
  int speed() const { return speed_; }                  // as a power of two
  bool playing() const { return playing_; }
  WindowSize window() const { return {platform_.width, platform_.height}; }
  bool ended() const { return platform_.ended; }
  bool at_end() const { return events_run_ == events_.size() || platform_.ended; }
  // The game's own message box, once the events have reached it.
  const std::vector<std::string>& messages() const { return platform_.messages; }
  // What the end says of the recorded end: "replays to its recorded end", or the first field
  // that differs, as the replay driver's --verify says them.
  std::string Verdict() const;
  std::size_t snapshots() const { return snapshots_.size(); }
  // The sounds the events run since the last call asked for, each once.
  std::vector<std::string> TakeSounds();

 private:
  // The game's time is kept in quarter milliseconds, so a quarter speed loses nothing.
  static constexpr int kQuarters = 2;

  struct Snapshot {
    std::size_t events = 0;
    Playfield field;
    HeadlessPlatform platform;
  };
  void RunNext();
  void RestoreBefore(std::size_t events);
  // Real milliseconds from now to game time `time` at the current speed, at least 1.
  std::uint64_t RealUntil(std::uint64_t time) const;

  std::vector<ReplayEvent> events_;
  std::vector<std::uint64_t> times_;  // each event's game time
  std::optional<Expectation> expect_;
  std::vector<Snapshot> snapshots_;   // by events run, the first at the start
  std::uint64_t duration_ = 0;

  Playfield field_;
  HeadlessPlatform platform_;
  std::size_t events_run_ = 0;
  std::uint64_t time_ = 0;   // quarter milliseconds
  std::uint64_t clock_ = 0;  // the real time time_ was last brought to
  int speed_ = 0;
  bool playing_ = true;
};

}  // namespace squirmaloo
