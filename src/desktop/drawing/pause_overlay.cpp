/*
 * Dims what has been drawn so far and puts two lines of text over it. The texts are rendered to
 * textures at the first draw and only copied after that, so later frames open no font.
 */
#include "desktop/drawing/pause_overlay.h"

#include "desktop/drawing/veil_fill.h"
#include "desktop/drawing/veil_words.h"
#include "desktop/system/translation.h"
#include "look/veils.h"

namespace squirmaloo {

namespace {

constexpr SDL_Color kWord{(kVeilInk >> 16) & 0xFF, (kVeilInk >> 8) & 0xFF, kVeilInk & 0xFF, 255};

// The font is needed only while the text is rendered, so it is opened and closed here. If it
// cannot be opened, the result has a null texture, which Draw tests for.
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
  // Set before the early return, so a missing font is not tried again at every frame.
  words_made_ = true;
  if (font_path_.empty() || TTF_WasInit() == 0) return;
  word_ = MakeText(renderer_, font_path_, font_dpi_, kPausedWordSize, kPausedWord);
  hint_ = MakeText(renderer_, font_path_, font_dpi_, kResumeHintSize, kResumeHint);
}

// SDL destroys a renderer's textures with it, so the overlay must go before its renderer.
PauseOverlay::~PauseOverlay() {
  FreeTextTexture(word_);
  FreeTextTexture(hint_);
}

void PauseOverlay::Draw(int client_width, int client_height) {
  FillVeil(renderer_, kPauseVeilAlpha);
  if (!words_made_) MakeWords();
  // Without the word the hint is left out too, and the veil stands alone; without the hint the
  // word is still shown.
  if (word_.texture == nullptr) return;
  const PauseVeilPlaces places =
      PlacePauseVeil({word_.w, word_.h}, {hint_.w, hint_.h}, client_width, client_height);
  const SDL_Rect place{places.word.x, places.word.y, places.word.w, places.word.h};
  SDL_RenderCopy(renderer_, word_.texture, nullptr, &place);
  if (hint_.texture == nullptr) return;
  const SDL_Rect below{places.hint.x, places.hint.y, places.hint.w, places.hint.h};
  SDL_RenderCopy(renderer_, hint_.texture, nullptr, &below);
}

}  // namespace squirmaloo
