#include "motion/movement_tick.h"

namespace squirmaloo {

void MovementTick(Playfield& field, Platform& platform) {
  AdvanceAndWrap(field, platform);
  BitesAndSplits(field, platform);
  EatingAndGrowth(field, platform);
  HandOverHeadings(field);
}

}  // namespace squirmaloo
