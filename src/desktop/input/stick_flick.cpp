#include "desktop/input/stick_flick.h"

#include "motion/steering.h"

namespace squirmaloo {

std::optional<std::int16_t> StickFlick::Moved(int value) {
  std::optional<std::int16_t> released;
  // Let go: back under a quarter on its side, or straight across to the other side.
  if (side_ != 0 && value * side_ < kStickLetGo) {
    released = side_ < 0 ? kKeyLeft : kKeyRight;
    side_ = 0;
  }
  if (side_ == 0 && (value > kStickPushed || value < -kStickPushed)) side_ = value < 0 ? -1 : 1;
  return released;
}

}  // namespace squirmaloo
