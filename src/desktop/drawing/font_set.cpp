/*
 * Opens one font file at each size on first request and keeps it open until the set is destroyed.
 * The factor is folded into the dpi, so callers keep asking in unscaled points.
 */
#include "desktop/drawing/font_set.h"

#include "document/one_line.h"

#include <cmath>
#include <cstdio>

#include "look/frame.h"

namespace squirmaloo {

namespace {

constexpr double kTtfDpi = 72;  // SDL_ttf's own, at which a font's points are its pixels

}  // namespace

FontSet::FontSet(const std::string& font_path, double factor)
    : path_(font_path), dpi_(static_cast<unsigned int>(std::lround(kTtfDpi * factor))) {
  if (font_path.empty()) {
    std::fprintf(stderr, "squirmaloo: no sans-serif font found by fontconfig; counters not shown\n");
    return;
  }
  // Opening it at the counters' size tells a file that is no font.
  usable_ = TTF_Init() == 0;
  // At() answers null while usable_ is false, so the flag has to be set before this trial opening.
  if (usable_ && At(kCounterPoints) == nullptr) usable_ = false;
  if (!usable_) {
    std::fprintf(stderr, "squirmaloo: cannot open font %s (%s); counters not shown\n",
                 OneLine(font_path).c_str(), OneLine(TTF_GetError()).c_str());
  }
}

FontSet::~FontSet() {
  for (auto& [points, font] : fonts_) {
    if (font != nullptr) TTF_CloseFont(font);
  }
  if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* FontSet::At(int points) const {
  if (!usable_) return nullptr;
  const auto found = fonts_.find(points);
  if (found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFontDPI(path_.c_str(), points, dpi_, dpi_);
  // A null is stored too, so a size that fails is not opened again.
  fonts_.emplace(points, font);
  return font;
}

// Uses the rounded dpi the fonts were opened with: at factor 1.25 that is 90, and 20 points give
// 25 pixels.
int FontSet::Pixels(int points) const { return static_cast<int>(std::lround(points * dpi_ / kTtfDpi)); }

}  // namespace squirmaloo
