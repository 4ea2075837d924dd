// What the window shows while the game is paused: the playfield dimmed under a translucent veil,
// with the word "Paused" in the middle, in the counters' typeface.
#pragma once

#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

namespace squirmaloo {

class PauseOverlay {
 public:
  // Without the font the veil is still drawn, without the word. TTF is initialised by the
  // counters' drawing; the word is made at the first pause, at the screen's `font_dpi`.
  PauseOverlay(SDL_Renderer* renderer, const std::string& font_path, unsigned int font_dpi);
  ~PauseOverlay();
  PauseOverlay(const PauseOverlay&) = delete;
  PauseOverlay& operator=(const PauseOverlay&) = delete;

  // Draws over whatever has been drawn so far; call before presenting.
  void Draw(int client_width, int client_height);

 private:
  void MakeWord();

  SDL_Renderer* renderer_;
  std::string font_path_;
  unsigned int font_dpi_;
  bool word_made_ = false;
  SDL_Texture* word_ = nullptr;
  int word_width_ = 0;
  int word_height_ = 0;
};

}  // namespace squirmaloo
