/*
 * Blends one colour over the whole render target, then sets the draw blend mode to none for later
 * fills.
 */
#include "desktop/drawing/veil_fill.h"

#include "desktop/drawing/sdl_colour.h"

namespace squirmaloo {

void FillVeil(SDL_Renderer* renderer, unsigned colour, int alpha) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SetDrawColour(renderer, colour, alpha);
  SDL_RenderFillRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

}  // namespace squirmaloo
