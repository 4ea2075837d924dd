// The timers' indices in kTimers, looked up by their events' names: the table's order settles
// ties between timers and may change.
#pragma once

#include <cstddef>

#include "form_events.h"

namespace squirmaloo::testing {

inline const std::size_t kShake = TimerByEventName("shake").value();
inline const std::size_t kBoom = TimerByEventName("boom").value();
inline const std::size_t kFood = TimerByEventName("food").value();
inline const std::size_t kTick = TimerByEventName("tick").value();

}  // namespace squirmaloo::testing
