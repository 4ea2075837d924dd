/*
 * Fills two of the tick's tables and sets a flag for each: Heads marks the heads only while its
 * flag is unset, whereas Refile fills the grid anew at every call.
 */
#include "motion/tick_parts.h"

#include "playfield/counters.h"

namespace squirmaloo {

void Refile(TickParts& parts) {
  parts.grid.Fill(parts.sides, static_cast<int>(parts.sides.size()) - 1, [](int) { return true; });
  parts.filed = true;
}

const std::vector<char>& Heads(const Playfield& field, TickParts& parts) {
  if (!parts.heads_marked) {
    parts.head.assign(parts.heading.size(), 0);
    const int last_worm = static_cast<int>(CounterValue(field.Worms));
    // Worm numbers start at 0, so a Worms caption of "2" marks three heads.
    for (int w = 0; w <= last_worm; ++w) parts.head[field.WormHead[w]] = 1;
    parts.heads_marked = true;
  }
  // Parts grown since are no heads.
  parts.head.resize(parts.heading.size(), 0);
  return parts.head;
}

}  // namespace squirmaloo
