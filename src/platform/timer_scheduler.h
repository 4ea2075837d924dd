// When each timer fires, as plain code: the caller passes the clock's time in milliseconds, so
// the rules are tested without a real clock.
//  - a timer that is switched on starts a fresh interval;
//  - a timer never fires more often than once per kMinInterval ms;
//  - a late timer fires once, not once for every interval it missed, and its beat then runs on
//    from that moment: the missed beats are not made up;
//  - while paused nothing is due, and on resuming each timer has the rest of its interval left.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "playfield/playfield.h"

namespace squirmaloo {

class TimerScheduler {
 public:
  static constexpr std::uint64_t kMinInterval = 15;

  // Reads each timer's Enabled and Interval; call at start and after every handler.
  void Sync(const std::vector<const Timer*>& timers, std::uint64_t now);
  // The timer to fire at `now`: the one due earliest, the lowest index on a tie.
  std::optional<std::size_t> Due(std::uint64_t now) const;
  // Records that timer `index` fired and its handler returned at `now`.
  void Fired(std::size_t index, std::uint64_t now);
  // When the next timer is due, or nothing when every timer is off or the clock is paused.
  std::optional<std::uint64_t> NextDue() const;
  // When timer `index` is next due, or nothing when it is off or the clock is paused.
  std::optional<std::uint64_t> DueOf(std::size_t index) const;

  // Stops the clock at `now` for every timer; pausing twice is one pause.
  void Pause(std::uint64_t now);
  // Starts the clock again: every timer's due time moves on by the time spent paused.
  void Resume(std::uint64_t now);
  bool paused() const { return paused_since_.has_value(); }

 private:
  // The time the timers see: the moment of pausing, while paused.
  std::uint64_t Clock(std::uint64_t now) const { return paused_since_.value_or(now); }

  struct Slot {
    bool enabled = false;
    std::uint64_t interval = 0;
    std::uint64_t due = 0;
  };
  std::vector<Slot> slots_;
  std::optional<std::uint64_t> paused_since_;
};

}  // namespace squirmaloo
