// Marks for what the player cannot see: parts wrap at the window's outer size, so a worm or a
// food can lie in the strip between the client edge and that size (or, exploding, far beyond it).
// Each such shape gets a small mark on the client edge, at its row or column, in its own hue made
// dark enough to stand out from the background.
// Drawing only: the game's state is untouched.
#pragma once

#include <cstdint>
#include <optional>

#include <SDL.h>

namespace squirmaloo {

// How deep a mark reaches into the client area, and its least length along the edge, in pixels
// at 96 dpi.
constexpr float kMarkDepth = 4;

// The mark of a shape at `place` (pixels, client coordinates): a strip on the client edge it lies
// beyond, across the rows or columns it covers, or a small square in the corner it lies beyond;
// nothing when any of it is inside the client area. `depth` is kMarkDepth at the screen's scale.
std::optional<SDL_FRect> EdgeMark(const SDL_FRect& place, int client_width, int client_height,
                                  float depth);

// The least contrast of a mark against the background, WCAG's figure for graphics.
inline constexpr double kMarkContrast = 3.0;

// The contrast of two colours (0xRRGGBB) as WCAG reckons it, from 1 to 21.
double Contrast(std::uint32_t a, std::uint32_t b);

// The colour of a shape's mark on `background`: the shape's own `fill` when it stands out by
// kMarkContrast, else the same hue darkened just enough.
std::uint32_t MarkColour(std::uint32_t fill, std::uint32_t background);

}  // namespace squirmaloo
