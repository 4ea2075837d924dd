// Marks for what the player cannot see: a worm or a food can lie beyond the edge of what is shown
// (or, exploding, far beyond it). Each such shape gets a small mark on the nearest edge, at its
// row or column, in its own hue made dark enough to stand out from the background. Plain numbers
// every front end draws by; the game's state is untouched.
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

// How deep a mark reaches into the shown area, and its least length along the edge, in pixels
// at 96 dpi.
constexpr float kMarkDepth = 4;

// The mark of a shape at `place` (pixels, shown area's coordinates): a strip on the edge it lies
// beyond, across the rows or columns it covers, or a small square in the corner it lies beyond;
// nothing when any of it is inside the shown area. `depth` is kMarkDepth at the screen's scale.
std::optional<MarkRect> EdgeMark(const MarkRect& place, int width, int height, float depth);

// The least contrast of a mark against the background, WCAG's figure for graphics.
inline constexpr double kMarkContrast = 3.0;

// The contrast of two colours (0xRRGGBB) as WCAG reckons it, from 1 to 21.
double Contrast(std::uint32_t a, std::uint32_t b);

// The colour of a shape's mark on `background`, opaque: the shape's own `fill` when it stands
// out by kMarkContrast, else the same hue darkened just enough.
std::uint32_t MarkColour(std::uint32_t fill, std::uint32_t background);

}  // namespace squirmaloo
