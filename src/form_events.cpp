#include "form_events.h"

#include "death/death_sequence.h"
#include "food/food_tick.h"
#include "motion/movement_tick.h"

namespace squirmaloo {

const std::array<TimerBinding, 4> kTimers = {{
    {"Shake", &Playfield::Shake, &ShakeWorms},
    {"BOOM", &Playfield::BOOM, &ExplosionStep},
    {"tmrFood", &Playfield::tmrFood, &FoodTick},
    {"MoveWorm", &Playfield::MoveWorm, &MovementTick},
}};

}  // namespace squirmaloo
