// Marks for what the player cannot see: parts wrap at the window's outer size, so a worm or a
// food can lie in the strip between the client edge and that size (or, exploding, far beyond it).
// Each such shape gets a small half-transparent mark on the client edge, at its row or column.
// Drawing only: the game's state is untouched.
#pragma once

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

}  // namespace squirmaloo
