// Steering: a released Left or Right arrow turns every worm's head a quarter turn.
#pragma once

#include <cstdint>

#include "playfield/playfield.h"

namespace squirmaloo {

constexpr std::int16_t kKeyLeft = 37;
constexpr std::int16_t kKeyRight = 39;

// The KeyUp event of the window. The shift state does not matter.
void Form1_KeyUp(Playfield& field, std::int16_t key_code, std::int16_t shift);

}  // namespace squirmaloo
