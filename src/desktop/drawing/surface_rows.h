// The rows (look/figure_rows.h) of a figure drawn into an RGBA32 surface, read from its pixels,
// so the culler knows exactly what each figure of the window shows and covers.
#pragma once

#include <SDL.h>

#include "look/figure_rows.h"

namespace squirmaloo {

FigureRows RowsOf(SDL_Surface* figure);

}  // namespace squirmaloo
