// What runs for each of the window's timers and for a key release. Both front ends (the real
// event loop and the replay driver) dispatch through these, so they cannot disagree on which
// handler an event runs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/platform.h"
#include "playfield/playfield.h"

namespace squirmaloo {

struct TimerBinding {
  const char* name;        // the control's name, as the state document writes it
  const char* event_name;  // the event's name in a replay document
  Timer Playfield::*timer;
  void (*handler)(Playfield&, Platform&);
};

// In the stored layout's order, which also settles ties between timers due at the same moment.
extern const std::array<TimerBinding, 4> kTimers;

// The index in kTimers of the timer whose event is called `event_name`, if any.
std::optional<std::size_t> TimerByEventName(std::string_view event_name);

// One Timer event of kTimers[index]: runs its handler if the timer is enabled, else nothing.
void FireTimer(std::size_t index, Playfield& field, Platform& platform);

// One KeyUp event of the window.
void FireKeyUp(Playfield& field, std::int16_t key_code, std::int16_t shift);

}  // namespace squirmaloo
