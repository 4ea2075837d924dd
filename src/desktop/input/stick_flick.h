// A controller's stick as the arrow keys: pushed sideways past half way and let back towards
// the middle, it is one release of the arrow key on that side, as a tap of a key is.
#pragma once

#include <cstdint>
#include <optional>

namespace squirmaloo {

// Past half of the axis' range counts as pushed; back under a quarter counts as let go, so a
// stick resting near half way does not chatter.
constexpr int kStickPushed = 16384;
constexpr int kStickLetGo = 8192;

class StickFlick {
 public:
  // The stick's sideways axis has moved to `value` (-32768 left to 32767 right): the key code
  // released, 37 or 39, when that completes a flick.
  std::optional<std::int16_t> Moved(int value);

 private:
  int side_ = 0;  // -1 pushed left, 1 pushed right, 0 neither
};

}  // namespace squirmaloo
