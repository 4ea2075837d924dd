// The two figures of the game, oval and rounded square, drawn smooth: SDL2_gfx draws them at four
// times the size and shrinkSurface averages them down, which anti-aliases every edge, the
// rounded corners included, while the inside keeps its exact colour. A head has two eyes drawn in
// with it, looking the way it heads.
#pragma once

#include <SDL.h>

#include "look/figure_look.h"
#include "playfield/playfield.h"

namespace squirmaloo {

// A new surface of width x height pixels with the figure filled and outlined (`line` pixels
// wide), with eyes in the outline's colour towards the edge it looks to, or null.
SDL_Surface* DrawFigure(Figure figure, int width, int height, Color fill, Color outline,
                        int line = 1, Gaze gaze = Gaze::kNone);

}  // namespace squirmaloo
