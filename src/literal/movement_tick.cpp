// The movement tick as first written, phase by phase, the reference the game's own is checked
// against; the advance and wrap is the game's own.
#include "literal/literal_phases.h"
#include "motion/movement_tick.h"

namespace squirmaloo::literal {

void MovementTick(Playfield& field, Platform& platform) {
  squirmaloo::AdvanceAndWrap(field, platform);
  literal::BitesAndSplits(field, platform);
  literal::EatingAndGrowth(field, platform);
  literal::HandOverHeadings(field);
}

}  // namespace squirmaloo::literal
