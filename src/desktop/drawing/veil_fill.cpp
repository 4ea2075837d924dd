#include "desktop/drawing/veil_fill.h"

namespace squirmaloo {

void FillVeil(SDL_Renderer* renderer, unsigned colour, int alpha) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF,
                         static_cast<Uint8>(alpha));
  SDL_RenderFillRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

}  // namespace squirmaloo
