// The frame's words (the veils', the box's) drawn once each by SDL_ttf into textures, kept by
// their text, size and colour: a veil or the box costs only copies after its first frame.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include <SDL.h>

#include "desktop/box/text_texture.h"
#include "desktop/drawing/font_set.h"
#include "look/frame.h"

namespace squirmaloo {

class WordTextures {
 public:
  WordTextures(SDL_Renderer* renderer, const FontSet& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~WordTextures();
  WordTextures(const WordTextures&) = delete;
  WordTextures& operator=(const WordTextures&) = delete;

  // Copies the text, drawn, into its place; `smooth` when the place may be smaller (a veil or the
  // box shrunk to fit a small window): sampled nearest, whole columns of a glyph would drop out
  // and letters break apart.
  void Copy(const FrameText& text, bool smooth = false);

 private:
  // The text drawn, or no texture without the font.
  const TextTexture& Of(const FrameText& text);

  SDL_Renderer* renderer_;
  const FontSet& fonts_;
  std::map<std::tuple<std::string, int, Color>, TextTexture> drawn_;
};

}  // namespace squirmaloo
