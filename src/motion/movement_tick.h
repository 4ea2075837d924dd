// The movement tick, run by every Timer event of MoveWorm: four phases, each to completion. They
// pass each other the playfield and the tick's copy of what it holds of the parts (see
// tick_parts.h), which the first phase reads and every phase keeps true.
#pragma once

#include "motion/tick_parts.h"
#include "platform/platform.h"
#include "playfield/playfield.h"

namespace squirmaloo {

void MovementTick(Playfield& field, Platform& platform);

// Worms numbered below this, and no more, are few enough for the bites and the eating to look at
// every part or food directly: cheaper than filing them by place.
inline constexpr int kWormsScanned = 4;

// Phase 1: every part steps one own length in its heading, then wraps at the window's outer size.
TickParts AdvanceAndWrap(Playfield& field, const Platform& platform);
// Phase 2: a head whose centre lies inside a part splits that part's worm there.
void BitesAndSplits(Playfield& field, Platform& platform, TickParts& parts);
// Phase 3: a head touching visible food eats it; fresh food grows the worm, rotten food ends play.
void EatingAndGrowth(Playfield& field, Platform& platform, TickParts& parts);
// Phase 4: every part that is no head takes the heading of the part in front of it.
void HandOverHeadings(Playfield& field, TickParts& parts);

}  // namespace squirmaloo
