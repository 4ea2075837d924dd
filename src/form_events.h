// What runs for each of the window's timers. Both the real event loop and the replay driver
// dispatch through this table, so they cannot disagree on which handler a timer runs.
#pragma once

#include <array>

#include "platform/platform.h"
#include "playfield/playfield.h"

namespace squirmaloo {

struct TimerBinding {
  const char* name;
  Timer Playfield::*timer;
  void (*handler)(Playfield&, Platform&);
};

// In the stored layout's order, which also settles ties between timers due at the same moment.
extern const std::array<TimerBinding, 4> kTimers;

}  // namespace squirmaloo
