// Where a shape lying wholly outside the canvas shows as a mark on the nearest edge, at its row
// or column, as the desktop game marks the hidden strip.
#pragma once

#include <optional>

namespace squirmaloo {

struct MarkRect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
};

// The mark's depth into the canvas at a scale of 1, in pixels.
constexpr float kMarkDepth = 4;

// The mark for a shape at `place` (pixels), or nothing when any of it is inside the canvas.
std::optional<MarkRect> EdgeMarkFor(const MarkRect& place, int width, int height, float depth);

}  // namespace squirmaloo
