// Whether two shapes meet. Each far edge is the exact sum rounded once to single precision, and
// every comparison is strict, so shapes that only share an edge or a corner do not meet.
#pragma once

#include "playfield/arithmetic.h"
#include "playfield/playfield.h"

namespace squirmaloo {

// The sides the tests compare: the near sides as stored, the far sides the rounded sums. The
// handlers that test one shape many times read its sides once.
struct Sides {
  float left, top, right, bottom;
};

inline Sides SidesOf(const Shape& shape) {
  return {shape.Left, shape.Top, SingleSum(shape.Left, shape.Width), SingleSum(shape.Top, shape.Height)};
}

// The same test whichever shape comes first: a head touching a food, a food lying on a part.
inline bool Overlaps(const Sides& a, const Sides& b) {
  return b.right > a.left && a.right > b.left && b.bottom > a.top && a.bottom > b.top;
}

inline bool Overlaps(const Shape& a, const Shape& b) { return Overlaps(SidesOf(a), SidesOf(b)); }

}  // namespace squirmaloo
