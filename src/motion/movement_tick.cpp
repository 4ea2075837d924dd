/*
 * Chains the four phases: the first builds parts, and the others work on it in turn.
 */
#include "motion/movement_tick.h"

namespace squirmaloo {

void MovementTick(Playfield& field, Platform& platform) {
  TickParts parts = AdvanceAndWrap(field, platform);
  BitesAndSplits(field, platform, parts);
  EatingAndGrowth(field, platform, parts);
  HandOverHeadings(field, parts);
}

}  // namespace squirmaloo
