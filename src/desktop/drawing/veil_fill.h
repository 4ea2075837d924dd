// Dimming the whole client area under a veil (look/veils.h) in `colour` (0xRRGGBB), `alpha` dense.
#pragma once

#include <SDL.h>

namespace squirmaloo {

void FillVeil(SDL_Renderer* renderer, unsigned colour, int alpha);

}  // namespace squirmaloo
