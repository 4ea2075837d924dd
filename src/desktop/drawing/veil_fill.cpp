/*
 * Blends one flat colour over the whole render target, a null rectangle meaning all of it, then
 * turns blending off for later drawing.
 */
#include "desktop/drawing/veil_fill.h"

#include "look/veils.h"

namespace squirmaloo {

void FillVeil(SDL_Renderer* renderer, int alpha) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, (kVeilColour >> 16) & 0xFF, (kVeilColour >> 8) & 0xFF, kVeilColour & 0xFF,
                         static_cast<Uint8>(alpha));
  SDL_RenderFillRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

}  // namespace squirmaloo
