// Where a shape lying wholly outside the canvas shows as a mark on the nearest edge, at its row
// or column, as the desktop game marks the hidden strip.
#pragma once

#include <cstdint>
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

// The least contrast of a mark against the background, WCAG's figure for graphics.
inline constexpr double kMarkContrast = 3.0;

// The contrast of two colours (0xRRGGBB) as WCAG reckons it, from 1 to 21.
double Contrast(std::uint32_t a, std::uint32_t b);

// The colour of a shape's mark on `background`, opaque: the shape's own `fill` when it stands
// out by kMarkContrast, else the same hue darkened just enough.
std::uint32_t MarkColour(std::uint32_t fill, std::uint32_t background);

// The mark for a shape at `place` (pixels), or nothing when any of it is inside the canvas.
std::optional<MarkRect> EdgeMarkFor(const MarkRect& place, int width, int height, float depth);

}  // namespace squirmaloo
