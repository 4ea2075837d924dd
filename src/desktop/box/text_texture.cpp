/*
 * Renders text through a temporary surface into a texture that the caller then owns.
 */
#include "desktop/box/text_texture.h"

namespace squirmaloo {

TextTexture MakeTextTexture(SDL_Renderer* renderer, TTF_Font* font, const std::string& text,
                            SDL_Color colour) {
  TextTexture made;
  if (font == nullptr || text.empty()) return made;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), colour);
  if (surface == nullptr) return made;
  made.texture = SDL_CreateTextureFromSurface(renderer, surface);
  // Size is taken only along with a texture, so a failure leaves the empty value.
  if (made.texture != nullptr) {
    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    made.w = surface->w;
    made.h = surface->h;
  }
  SDL_FreeSurface(surface);
  return made;
}

void FreeTextTexture(TextTexture& text) {
  if (text.texture != nullptr) SDL_DestroyTexture(text.texture);
  // With the handle cleared, a second call destroys nothing.
  text = {};
}

}  // namespace squirmaloo
