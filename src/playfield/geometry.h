// Whether two shapes meet. Each far edge is the exact sum rounded once to single precision, and
// every comparison is strict, so shapes that only share an edge or a corner do not meet.
#pragma once

#include "playfield/arithmetic.h"
#include "playfield/playfield.h"

namespace squirmaloo {

// The same test whichever shape comes first: a head touching a food, a food lying on a part.
inline bool Overlaps(const Shape& a, const Shape& b) {
  return SingleSum(b.Left, b.Width) > a.Left && SingleSum(a.Left, a.Width) > b.Left &&
         SingleSum(b.Top, b.Height) > a.Top && SingleSum(a.Top, a.Height) > b.Top;
}

}  // namespace squirmaloo
