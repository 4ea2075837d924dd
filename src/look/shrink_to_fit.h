// How much the words of a veil, or the game-over box, are drawn smaller to fit a small board:
// the same rule for each, so none of them is cut where the others fit.
#pragma once

#include <algorithm>

namespace squirmaloo {

// The room kept free around what is shrunk, in pixels at 96 dpi, and the least it is shrunk to.
inline constexpr int kFitMargin = 8;
inline constexpr double kLeastShrink = 0.1;

// The factor, at most 1, that fits a block of block_w x block_h pixels with `margin` pixels
// free on every side of a board of width x height; never below kLeastShrink.
inline double ShrinkToFit(int width, int height, int margin, double block_w, double block_h) {
  const double fit = std::min({1.0, (width - 2 * margin) / std::max(block_w, 1.0),
                               (height - 2 * margin) / std::max(block_h, 1.0)});
  return std::max(fit, kLeastShrink);
}

}  // namespace squirmaloo
