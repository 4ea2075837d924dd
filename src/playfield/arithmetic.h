// Positions are single-precision values. A value written is formed in double precision and
// rounded once when stored; a sum that is compared is the exact sum rounded once to single.
#pragma once

namespace squirmaloo {

inline float Stored(double value) { return static_cast<float>(value); }

// Float addition is exactly "the exact sum, rounded once"; the compiler must not fuse or widen it
// (see -ffp-contract=off in the build).
inline float SingleSum(float a, float b) { return a + b; }

}  // namespace squirmaloo
