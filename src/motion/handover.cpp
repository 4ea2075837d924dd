// Phase 4 of the movement tick: heading hand-over. Walking from the highest index down means each
// part copies the heading its front neighbour moved in this tick, so a turn travels one part a tick.
// The part in front is found for all parts in one pass upwards (the last part seen with each Tag),
// and the heads are marked once, so the whole phase is linear in parts and worms.
#include <algorithm>
#include <vector>

#include "motion/movement_tick.h"
#include "motion/tag_ids.h"
#include "playfield/counters.h"

namespace squirmaloo {

void HandOverHeadings(Playfield& field) {
  const int last_part = static_cast<int>(CounterValue(field.Parts));
  const int last_worm = static_cast<int>(CounterValue(field.Worms));

  std::vector<bool> head(static_cast<std::size_t>(last_part) + 1, false);
  for (int w = 0; w <= last_worm; ++w) head[field.WormHead[w]] = true;

  // in_front[p]: the nearest lower-indexed part with p's Tag, or -1.
  std::vector<int> in_front(static_cast<std::size_t>(last_part) + 1, -1);
  TagIds ids;
  TagSlots last_seen(static_cast<TagId>(std::max(last_part, last_worm)) + 1);
  for (int p = 0; p <= last_part; ++p) {
    const TagId tag = ids.Of(field.Worm[p].Tag);
    in_front[p] = last_seen.Get(tag);
    last_seen.Set(tag, p);
  }

  // Downwards, so every part in front still holds the heading it has just moved in.
  for (int p = last_part; p >= 0; --p) {
    if (head[p] || in_front[p] < 0) continue;
    field.PartDir[p] = field.PartDir[in_front[p]];
  }
}

}  // namespace squirmaloo
