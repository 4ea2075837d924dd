// The counters' sans-serif font, opened at the screen's resolution at every size the frame asks
// for, so its glyphs are drawn at their pixel size: what the window measures its texts by and
// draws them in.
#pragma once

#include <map>
#include <string>

#include <SDL_ttf.h>

namespace squirmaloo {

class FontSet {
 public:
  // Without a font the game still runs; stderr says once that the counters are not shown.
  FontSet(const std::string& font_path, double factor);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // The font at `points` (pixels at 96 dpi), opened once; null without the font.
  TTF_Font* At(int points) const;
  // A length of `points` in the pixels the font draws its points at, rounded.
  int Pixels(int points) const;

 private:
  std::string path_;
  unsigned int dpi_;
  bool usable_ = false;
  mutable std::map<int, TTF_Font*> fonts_;
};

}  // namespace squirmaloo
