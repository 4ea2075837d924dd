/*
 * Copy fetches each text through Of, which draws it on a miss; the map owns the textures, and none
 * is dropped before the destructor.
 */
#include "desktop/drawing/word_textures.h"

#include "desktop/drawing/sdl_colour.h"

namespace squirmaloo {

WordTextures::~WordTextures() {
  for (auto& [key, text] : drawn_) FreeTextTexture(text);
}

// A result without a texture is kept too, so it is not tried again.
const TextTexture& WordTextures::Of(const FrameText& text) {
  const auto key = std::make_tuple(text.text, text.points, text.colour);
  auto found = drawn_.find(key);
  if (found == drawn_.end()) {
    found = drawn_.emplace(key, MakeTextTexture(renderer_, fonts_.At(text.points), text.text, SdlColour(text.colour)))
                .first;
  }
  return found->second;
}

void WordTextures::Copy(const FrameText& text, bool smooth) {
  if (text.text.empty()) return;
  const TextTexture& drawn = Of(text);
  if (drawn.texture == nullptr) return;
  // Set at each copy, since one cached texture may be wanted smooth now and sharp later.
  SDL_SetTextureScaleMode(drawn.texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  const SDL_Rect place{text.place.x, text.place.y, text.place.w, text.place.h};
  SDL_RenderCopy(renderer_, drawn.texture, nullptr, &place);
}

}  // namespace squirmaloo
