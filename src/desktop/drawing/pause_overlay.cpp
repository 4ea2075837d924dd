#include "desktop/drawing/pause_overlay.h"

#include "desktop/drawing/veil_words.h"
#include "desktop/system/translation.h"

namespace squirmaloo {

namespace {

constexpr int kWordPoints = 28;
constexpr SDL_Color kVeil{20, 20, 20, 140};
constexpr SDL_Color kWord{255, 255, 255, 255};

}  // namespace

PauseOverlay::PauseOverlay(SDL_Renderer* renderer, const std::string& font_path,
                           unsigned int font_dpi)
    : renderer_(renderer), font_path_(font_path), font_dpi_(font_dpi) {}

void PauseOverlay::MakeWord() {
  word_made_ = true;
  if (font_path_.empty() || TTF_WasInit() == 0) return;
  TTF_Font* font = TTF_OpenFontDPI(font_path_.c_str(), kWordPoints, font_dpi_, font_dpi_);
  if (font == nullptr) return;
  if (SDL_Surface* text = TTF_RenderUTF8_Blended(font, Tr(kPausedWord), kWord)) {
    word_ = SDL_CreateTextureFromSurface(renderer_, text);
    word_width_ = text->w;
    word_height_ = text->h;
    SDL_FreeSurface(text);
  }
  TTF_CloseFont(font);
}

PauseOverlay::~PauseOverlay() {
  if (word_ != nullptr) SDL_DestroyTexture(word_);
}

void PauseOverlay::Draw(int client_width, int client_height) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, kVeil.r, kVeil.g, kVeil.b, kVeil.a);
  SDL_RenderFillRect(renderer_, nullptr);
  if (!word_made_) MakeWord();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (word_ == nullptr) return;
  const SDL_Rect place{(client_width - word_width_) / 2, (client_height - word_height_) / 2,
                       word_width_, word_height_};
  SDL_RenderCopy(renderer_, word_, nullptr, &place);
}

}  // namespace squirmaloo
