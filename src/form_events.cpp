/*
 * Ties each timer to its names and handler in one table and dispatches events by index into it;
 * TimerByEventName turns a replay event's name into the index that FireTimer takes.
 */
#include "form_events.h"

#include "death/death_sequence.h"
#include "food/food_tick.h"
#include "motion/movement_tick.h"
#include "motion/steering.h"

namespace squirmaloo {

const std::array<TimerBinding, 4> kTimers = {{
    {"Shake", "shake", &Playfield::Shake, &ShakeWorms},
    {"BOOM", "boom", &Playfield::BOOM, &ExplosionStep},
    {"tmrFood", "food", &Playfield::tmrFood, &FoodTick},
    {"MoveWorm", "tick", &Playfield::MoveWorm, &MovementTick},
}};

std::optional<std::size_t> TimerByEventName(std::string_view event_name) {
  for (std::size_t i = 0; i < kTimers.size(); ++i) {
    if (event_name == kTimers[i].event_name) return i;
  }
  return std::nullopt;
}

void FireTimer(std::size_t index, Playfield& field, Platform& platform) {
  const TimerBinding& binding = kTimers[index];
  // Enabled is read when the event fires, so a timer that an earlier handler switched off does
  // nothing. `index` must be below kTimers.size().
  if ((field.*binding.timer).Enabled) binding.handler(field, platform);
}

void FireKeyUp(Playfield& field, std::int16_t key_code, std::int16_t shift) {
  Form1_KeyUp(field, key_code, shift);
}

}  // namespace squirmaloo
