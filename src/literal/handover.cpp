// Phase 4 of the movement tick: heading hand-over. Walking from the highest index down means each
// part copies the heading its front neighbour moved in this tick, so a turn travels one part a tick.
#include "literal/literal_phases.h"
#include "playfield/counters.h"

namespace squirmaloo::literal {

namespace {

bool IsHead(const Playfield& field, int part) {
  bool head = false;
  const double last_worm = CounterValue(field.Worms);
  for (int w = 0; w <= last_worm; ++w) {
    if (field.WormHead[w] == part) head = true;
  }
  return head;
}

}  // namespace

void HandOverHeadings(Playfield& field) {
  const double last_part = CounterValue(field.Parts);
  for (int p = static_cast<int>(last_part); p >= 0; --p) {
    if (IsHead(field, p)) continue;
    for (int j = p - 1; j >= 0; --j) {
      if (field.Worm[j].Tag == field.Worm[p].Tag) {
        field.PartDir[p] = field.PartDir[j];
        break;
      }
    }
  }
}

}  // namespace squirmaloo::literal
