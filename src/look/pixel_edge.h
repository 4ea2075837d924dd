// Twips to whole pixels, the one way every front end rounds them: the pixel edge nearest a twip
// coordinate. Rounding the edges, not the sizes, keeps shapes that touch in twips touching on the
// screen at every scale, with no gap and no overlap.
#pragma once

#include <cmath>

#include "look/look_rect.h"

namespace squirmaloo {

// floor(x + 0.5), not lround: the same rounding on both sides of zero, so a shape moved by a whole
// number of pixels keeps its pixel size.
inline int PixelEdge(double twips, double twips_per_pixel) {
  return static_cast<int>(std::floor(twips / twips_per_pixel + 0.5));
}

// A rectangle in twips as whole pixels.
inline LookRect ToPixels(double left, double top, double width, double height, double twips_per_pixel) {
  const int x = PixelEdge(left, twips_per_pixel);
  const int y = PixelEdge(top, twips_per_pixel);
  return {x, y, PixelEdge(left + width, twips_per_pixel) - x, PixelEdge(top + height, twips_per_pixel) - y};
}

}  // namespace squirmaloo
