// The death sequence: the shake (one Timer event of Shake), then one explosion step for every
// Timer event of BOOM until part 0 has flown off the top, then the game-over box and the end.
#pragma once

#include "platform/platform.h"
#include "playfield/playfield.h"

namespace squirmaloo {

inline constexpr const char* kGameOverText = "Game Over. 'That didn't taste very nice...'";

void ShakeWorms(Playfield& field, Platform& platform);
void ExplosionStep(Playfield& field, Platform& platform);

}  // namespace squirmaloo
