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

}  // namespace squirmaloo
