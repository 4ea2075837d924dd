// The food tick, run by every Timer event of tmrFood: food left on the board rots and is
// replaced by one new food; hidden food is shown again at a random place clear of the parts.
#pragma once

#include "platform/platform.h"
#include "playfield/playfield.h"

namespace squirmaloo {

// One placement gives up moving its food after this many moves, so a board with no free place
// (a crafted state, or a window smaller than a part) cannot hang the game.
constexpr int kMaxFoodMoves = 1000;

void FoodTick(Playfield& field, Platform& platform);

}  // namespace squirmaloo
