#include "desktop/drawing/help_veil.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "desktop/system/translation.h"
#include "help/help_text.h"

namespace squirmaloo {

namespace {

constexpr int kTitlePoints = 18;
constexpr int kLinePoints = 11;
// Denser than the pause veil's, since small words must read over a busy board.
constexpr SDL_Color kVeil{20, 20, 20, 215};
constexpr SDL_Color kWords{255, 255, 255, 255};
constexpr int kMargin = 8;  // pixels at the 72 dpi of the font's points, kept free around the text

}  // namespace

HelpVeil::HelpVeil(SDL_Renderer* renderer, const std::string& font_path, unsigned int font_dpi)
    : renderer_(renderer), font_path_(font_path), font_dpi_(font_dpi) {}

HelpVeil::~HelpVeil() {
  for (TextTexture& text : texts_) FreeTextTexture(text);
}

void HelpVeil::MakeTexts() {
  made_ = true;
  gap_ = static_cast<int>(std::lround(kLinePoints * font_dpi_ / 72.0));
  if (font_path_.empty() || TTF_WasInit() == 0) return;
  TTF_Font* title = TTF_OpenFontDPI(font_path_.c_str(), kTitlePoints, font_dpi_, font_dpi_);
  TTF_Font* lines = TTF_OpenFontDPI(font_path_.c_str(), kLinePoints, font_dpi_, font_dpi_);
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
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, kVeil.r, kVeil.g, kVeil.b, kVeil.a);
  SDL_RenderFillRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (!made_) MakeTexts();
  if (texts_.empty()) return;
  // The whole block: the title, a gap, the lines, a gap, how to go on.
  int width = 0;
  int height = 2 * gap_;
  for (const TextTexture& text : texts_) {
    width = std::max(width, text.w);
    height += text.h;
  }
  const int margin = static_cast<int>(std::lround(kMargin * font_dpi_ / 72.0));
  const double fit = std::min({1.0, double(client_width - 2 * margin) / std::max(width, 1),
                               double(client_height - 2 * margin) / std::max(height, 1)});
  const double shrink = std::max(fit, 0.1);
  // The title and how to go on centred, the lines as a block, each starting at its left.
  const double left = (client_width - width * shrink) / 2;
  double y = (client_height - height * shrink) / 2;
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    const TextTexture& text = texts_[i];
    const bool centred = i == 0 || i + 1 == texts_.size();
    if (i == 1 || i + 1 == texts_.size()) y += gap_ * shrink;
    if (text.texture != nullptr) {
      const int w = static_cast<int>(std::lround(text.w * shrink));
      const SDL_Rect place{centred ? (client_width - w) / 2 : static_cast<int>(std::lround(left)),
                           static_cast<int>(std::lround(y)), w,
                           static_cast<int>(std::lround(text.h * shrink))};
      SDL_RenderCopy(renderer_, text.texture, nullptr, &place);
    }
    y += text.h * shrink;
  }
}

}  // namespace squirmaloo
