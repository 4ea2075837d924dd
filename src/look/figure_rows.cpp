#include "look/figure_rows.h"

#include <algorithm>
#include <cmath>

namespace squirmaloo {

FigureRows OutlineRows(const FigureLook& look) {
  FigureRows made;
  made.rows.resize(static_cast<std::size_t>(std::max(look.h, 0)));
  if (look.figure == Figure::Oval) {
    const double a = look.w / 2.0;
    const double b = look.h / 2.0;
    for (int y = 0; y < look.h; ++y) {
      FigureRows::Row& row = made.rows[static_cast<std::size_t>(y)];
      row.seen_end = look.w;
      // The row's narrower edge, a pixel further out: the ellipse is narrowest there.
      const double d = std::max(std::abs(y - b), std::abs(y + 1 - b)) + 1;
      if (d >= b) continue;
      const double half = a * std::sqrt(1 - (d / b) * (d / b));
      const int begin = static_cast<int>(std::ceil(a - half)) + 1;
      const int end = static_cast<int>(std::floor(a + half)) - 1;
      if (begin < end) {
        row.opaque_begin = begin;
        row.opaque_end = end;
      }
    }
    return made;
  }
  // The corners' radius as the front ends draw it, a fifth of the smaller side past the line,
  // and a pixel more.
  const int radius = static_cast<int>(std::ceil(std::min(look.w, look.h) / 5.0)) + look.line + 1;
  for (int y = 0; y < look.h; ++y) {
    FigureRows::Row& row = made.rows[static_cast<std::size_t>(y)];
    row.seen_end = look.w;
    if (y >= radius && y < look.h - radius) {
      row.opaque_end = look.w;
    } else if (radius < look.w - radius) {
      row.opaque_begin = radius;
      row.opaque_end = look.w - radius;
    }
  }
  return made;
}

}  // namespace squirmaloo
