// Positions are single-precision values. A value written is formed in double precision and
// rounded once when stored; a sum that is compared is the exact sum rounded once to single.
// Both saturate: a value beyond the single range becomes the largest finite single of its sign,
// so no state ever holds an infinity and every state written reads back.
#pragma once

#include <cmath>
#include <limits>

namespace squirmaloo {

inline constexpr float kLargestSingle = std::numeric_limits<float>::max();

// Only a value that rounds past the largest single becomes infinite, so that is all there is to
// catch; the sign of the overflow is the sign of the value.
inline float Saturated(float rounded) {
  return std::isinf(rounded) ? std::copysign(kLargestSingle, rounded) : rounded;
}

inline float Stored(double value) { return Saturated(static_cast<float>(value)); }

// Float addition is exactly "the exact sum, rounded once"; the compiler must not fuse or widen it
// (see -ffp-contract=off in the build).
inline float SingleSum(float a, float b) { return Saturated(a + b); }

}  // namespace squirmaloo
