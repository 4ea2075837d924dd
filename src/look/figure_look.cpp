/*
 * Turns a heading into an eye direction and a look into a table hash.
 */
#include "look/figure_look.h"

#include "motion/headings.h"

namespace squirmaloo {

Gaze GazeOf(std::string_view heading) {
  if (heading == kNorth) return Gaze::kNorth;
  if (heading == kEast) return Gaze::kEast;
  if (heading == kSouth) return Gaze::kSouth;
  if (heading == kWest) return Gaze::kWest;
  return Gaze::kNone;
}

// Equal looks hash alike, but different ones may collide, so a table must still compare them. The
// last shift folds high bits into the low ones.
std::uint32_t HashOf(const FigureLook& look) {
  std::uint32_t hash = static_cast<std::uint32_t>(look.w) * 0x9E3779B1u;
  for (const std::uint32_t v : {static_cast<std::uint32_t>(look.h), look.fill, look.border,
                                static_cast<std::uint32_t>(look.line), static_cast<std::uint32_t>(look.gaze),
                                static_cast<std::uint32_t>(look.figure)}) {
    hash = (hash ^ v) * 0x01000193u;
  }
  return hash ^ (hash >> 15);
}

}  // namespace squirmaloo
