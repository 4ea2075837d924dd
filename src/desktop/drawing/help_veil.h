// The help veil: the playfield dimmed as under the pause veil, with the help's title, its lines
// (help/help_text.h) and how to go on, in white in the counters' typeface at the screen's scale.
// A window too small for it shows it shrunk to fit. Owned by the frame's drawing.
#pragma once

#include <string>
#include <vector>

#include <SDL.h>

#include "desktop/box/text_texture.h"

namespace squirmaloo {

class HelpVeil {
 public:
  // TTF is initialised by the counters' drawing; the texts are made when the veil is first drawn,
  // at the screen's `font_dpi`. Without the font the veil is drawn without them.
  HelpVeil(SDL_Renderer* renderer, const std::string& font_path, unsigned int font_dpi);
  ~HelpVeil();
  HelpVeil(const HelpVeil&) = delete;
  HelpVeil& operator=(const HelpVeil&) = delete;

  // Draws over whatever has been drawn so far; call before presenting.
  void Draw(int client_width, int client_height);

 private:
  void MakeTexts();

  SDL_Renderer* renderer_;
  std::string font_path_;
  unsigned int font_dpi_;
  bool made_ = false;
  std::vector<TextTexture> texts_;  // the title, the lines, how to go on
  int gap_ = 0;                     // between the title and the lines and before the last, pixels
};

}  // namespace squirmaloo
