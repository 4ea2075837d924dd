// What the window shows while the game is paused: the playfield dimmed under a translucent veil,
// with the word "Paused" in the middle and, smaller below it, how to resume, in the counters'
// typeface.
#pragma once

#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

#include "desktop/box/text_texture.h"

namespace squirmaloo {

class PauseOverlay {
 public:
  // Without the font the veil is still drawn, without the word. TTF is initialised by the
  // counters' drawing; the words are made at the first pause, at the screen's `font_dpi`.
  PauseOverlay(SDL_Renderer* renderer, const std::string& font_path, unsigned int font_dpi);
  ~PauseOverlay();
  PauseOverlay(const PauseOverlay&) = delete;
  PauseOverlay& operator=(const PauseOverlay&) = delete;

  // Draws over whatever has been drawn so far; call before presenting.
  void Draw(int client_width, int client_height);

 private:
  void MakeWords();

  SDL_Renderer* renderer_;
  std::string font_path_;
  unsigned int font_dpi_;
  bool words_made_ = false;
  TextTexture word_;
  TextTexture hint_;
};

}  // namespace squirmaloo
