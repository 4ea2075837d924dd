#include "desktop/drawing/help_veil.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "desktop/drawing/veil_fill.h"
#include "desktop/system/translation.h"
#include "help/help_text.h"
#include "look/veils.h"

namespace squirmaloo {

namespace {

constexpr SDL_Color kWords{(kVeilInk >> 16) & 0xFF, (kVeilInk >> 8) & 0xFF, kVeilInk & 0xFF, 255};

}  // namespace

HelpVeil::HelpVeil(SDL_Renderer* renderer, const std::string& font_path, unsigned int font_dpi)
    : renderer_(renderer), font_path_(font_path), font_dpi_(font_dpi) {}

HelpVeil::~HelpVeil() {
  for (TextTexture& text : texts_) FreeTextTexture(text);
}

void HelpVeil::MakeTexts() {
  made_ = true;
  gap_ = static_cast<int>(std::lround(kHelpLineSize * font_dpi_ / 72.0));
  if (font_path_.empty() || TTF_WasInit() == 0) return;
  TTF_Font* title = TTF_OpenFontDPI(font_path_.c_str(), kHelpTitleSize, font_dpi_, font_dpi_);
  TTF_Font* lines = TTF_OpenFontDPI(font_path_.c_str(), kHelpLineSize, font_dpi_, font_dpi_);
  if (title != nullptr && lines != nullptr) {
    texts_.push_back(MakeTextTexture(renderer_, title, Tr(kHelpTitle), kWords));
    for (const char* line : kHelpLines) {
      // An empty line is a gap of a line's height.
      TextTexture made = MakeTextTexture(renderer_, lines, Tr(line), kWords);
      if (made.texture == nullptr) made.h = TTF_FontLineSkip(lines);
      texts_.push_back(made);
    }
    texts_.push_back(MakeTextTexture(renderer_, lines, Tr(kHelpDismiss), kWords));
  }
  // Shrunk to fit a small window, the words are drawn smoothed: sampled nearest, whole columns of
  // a glyph drop out and letters break apart.
  for (const TextTexture& text : texts_) {
    if (text.texture != nullptr) SDL_SetTextureScaleMode(text.texture, SDL_ScaleModeLinear);
  }
  if (title != nullptr) TTF_CloseFont(title);
  if (lines != nullptr) TTF_CloseFont(lines);
}

void HelpVeil::Draw(int client_width, int client_height) {
  FillVeil(renderer_, kHelpVeilAlpha);
  if (!made_) MakeTexts();
  if (texts_.empty()) return;
  std::vector<VeilText> sizes;
  for (const TextTexture& text : texts_) sizes.push_back({text.w, text.h});
  // The margin in pixels at the 72 dpi of the font's points.
  const HelpVeilPlaces placed =
      PlaceHelpVeil(sizes, gap_, static_cast<int>(std::lround(kHelpMargin * font_dpi_ / 72.0)),
                    client_width, client_height);
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    if (texts_[i].texture == nullptr) continue;
    const LookRect& at = placed.places[i];
    const SDL_Rect place{at.x, at.y, at.w, at.h};
    SDL_RenderCopy(renderer_, texts_[i].texture, nullptr, &place);
  }
}

}  // namespace squirmaloo
