// Dimming the whole client area under a veil (look/veils.h), `alpha` dense.
#pragma once

#include <SDL.h>

namespace squirmaloo {

void FillVeil(SDL_Renderer* renderer, int alpha);

}  // namespace squirmaloo
