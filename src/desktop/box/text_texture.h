// A line of text drawn once by SDL_ttf into a texture, kept with its size: how the game-over box,
// the help veil and the pause veil draw their words.
#pragma once

#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

namespace squirmaloo {

struct TextTexture {
  SDL_Texture* texture = nullptr;  // none for an empty text or without a font
  int w = 0;
  int h = 0;
};

// `text` (UTF-8) in `font` and `colour`, blended onto what it is copied over.
TextTexture MakeTextTexture(SDL_Renderer* renderer, TTF_Font* font, const std::string& text,
                            SDL_Color colour);
void FreeTextTexture(TextTexture& text);

}  // namespace squirmaloo
