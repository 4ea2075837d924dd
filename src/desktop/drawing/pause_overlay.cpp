#include "desktop/drawing/pause_overlay.h"

#include "desktop/drawing/veil_words.h"
#include "desktop/system/translation.h"

namespace squirmaloo {

namespace {

constexpr int kWordPoints = 28;
constexpr int kHintPoints = 13;
constexpr SDL_Color kVeil{20, 20, 20, 140};
constexpr SDL_Color kWord{255, 255, 255, 255};

TextTexture MakeText(SDL_Renderer* renderer, const std::string& font_path, unsigned int font_dpi,
                     int points, const char* text) {
  TTF_Font* font = TTF_OpenFontDPI(font_path.c_str(), points, font_dpi, font_dpi);
  if (font == nullptr) return {};
  TextTexture made = MakeTextTexture(renderer, font, Tr(text), kWord);
  TTF_CloseFont(font);
  return made;
}

}  // namespace

PauseOverlay::PauseOverlay(SDL_Renderer* renderer, const std::string& font_path,
                           unsigned int font_dpi)
    : renderer_(renderer), font_path_(font_path), font_dpi_(font_dpi) {}

void PauseOverlay::MakeWords() {
  words_made_ = true;
  if (font_path_.empty() || TTF_WasInit() == 0) return;
  word_ = MakeText(renderer_, font_path_, font_dpi_, kWordPoints, kPausedWord);
  hint_ = MakeText(renderer_, font_path_, font_dpi_, kHintPoints, kResumeHint);
}

PauseOverlay::~PauseOverlay() {
  FreeTextTexture(word_);
  FreeTextTexture(hint_);
}

void PauseOverlay::Draw(int client_width, int client_height) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, kVeil.r, kVeil.g, kVeil.b, kVeil.a);
  SDL_RenderFillRect(renderer_, nullptr);
  if (!words_made_) MakeWords();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (word_.texture == nullptr) return;
  const SDL_Rect place{(client_width - word_.w) / 2, (client_height - word_.h) / 2, word_.w,
                       word_.h};
  SDL_RenderCopy(renderer_, word_.texture, nullptr, &place);
  if (hint_.texture == nullptr) return;
  // Well below the word, so the word stands alone in the middle.
  const SDL_Rect below{(client_width - hint_.w) / 2, client_height / 2 + word_.h * 2, hint_.w, hint_.h};
  SDL_RenderCopy(renderer_, hint_.texture, nullptr, &below);
}

}  // namespace squirmaloo
