// The movement tick, run by every Timer event of MoveWorm: four phases, each to completion,
// passing nothing to each other but the playfield.
#pragma once

#include "platform/platform.h"
#include "playfield/playfield.h"

namespace squirmaloo {

void MovementTick(Playfield& field, Platform& platform);

// Phase 1: every part steps one own length in its heading, then wraps at the window's outer size.
void AdvanceAndWrap(Playfield& field, const Platform& platform);
// Phase 2: a head whose centre lies inside a part splits that part's worm there.
void BitesAndSplits(Playfield& field, Platform& platform);
// Phase 3: a head touching visible food eats it; fresh food grows the worm, rotten food ends play.
void EatingAndGrowth(Playfield& field, Platform& platform);
// Phase 4: every part that is no head takes the heading of the part in front of it.
void HandOverHeadings(Playfield& field);

}  // namespace squirmaloo
