// The game's colours (0xRRGGBB) as SDL takes them.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace squirmaloo {

inline SDL_Color SdlColour(std::uint32_t rgb, int alpha = 255) {
  return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
          static_cast<Uint8>(alpha)};
}

inline void SetDrawColour(SDL_Renderer* renderer, std::uint32_t rgb, int alpha = 255) {
  const SDL_Color c = SdlColour(rgb, alpha);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

}  // namespace squirmaloo
