// Phase 4 of the movement tick: heading hand-over. Walking from the highest index down means each
// part copies the heading its front neighbour moved in this tick, so a turn travels one part a tick.
// So every part that is no head takes the heading the nearest lower-indexed part with its Tag had
// before the phase: one pass upwards finds them all, keeping the last heading seen with each Tag.
#include <algorithm>

#include "motion/movement_tick.h"
#include "playfield/counters.h"

namespace squirmaloo {

void HandOverHeadings(Playfield& field, TickParts& parts) {
  const int last_part = static_cast<int>(CounterValue(field.Parts));
  const int last_worm = static_cast<int>(CounterValue(field.Worms));
  const std::vector<char>& head = Heads(field, parts);

  // The heading, as it was before this phase, of the last part seen with each Tag; -1 for none.
  TagSlots last_seen(static_cast<TagId>(std::max(last_part, last_worm)) + 1);
  for (int p = 0; p <= last_part; ++p) {
    const TagId tag = parts.tag[p];
    const HeadingId before = parts.heading[p];
    const int in_front = last_seen.Get(tag);
    last_seen.Set(tag, static_cast<int>(before));
    if (head[p] || in_front < 0) continue;
    const auto handed = static_cast<HeadingId>(in_front);
    if (handed != before) SetHeading(field, parts, p, handed);
  }
}

}  // namespace squirmaloo
