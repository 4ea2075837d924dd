#include "desktop/drawing.h"

#include <cmath>
#include <cstdio>

#include "desktop/figure.h"
#include "playfield/layout.h"

namespace squirmaloo {

namespace {

constexpr SDL_Color kBackground{236, 233, 216, 255};
constexpr SDL_Color kLabelText{40, 40, 40, 255};
constexpr int kFontPoints = 10;

float Pixels(float twips) { return twips / kTwipsPerPixel; }

}  // namespace

Drawing::Drawing(SDL_Renderer* renderer, const std::string& font_path) : renderer_(renderer) {
  if (font_path.empty()) {
    std::fprintf(stderr, "squirmaloo: no sans-serif font found by fontconfig; counters not shown\n");
    return;
  }
  if (TTF_Init() != 0 || (font_ = TTF_OpenFont(font_path.c_str(), kFontPoints)) == nullptr) {
    std::fprintf(stderr, "squirmaloo: cannot open font %s (%s); counters not shown\n",
                 font_path.c_str(), TTF_GetError());
  }
}

Drawing::~Drawing() {
  for (auto& [key, texture] : figures_) SDL_DestroyTexture(texture);
  for (LabelTexture& label : labels_) {
    if (label.texture != nullptr) SDL_DestroyTexture(label.texture);
  }
  if (font_ != nullptr) TTF_CloseFont(font_);
  if (TTF_WasInit()) TTF_Quit();
}

SDL_Texture* Drawing::FigureTexture(const Shape& shape, int width, int height) {
  const FigureKey key{shape.figure, width, height, shape.FillColor, shape.BorderColor};
  const auto found = figures_.find(key);
  if (found != figures_.end()) return found->second;

  SDL_Surface* figure = DrawFigure(shape.figure, width, height, shape.FillColor, shape.BorderColor);
  if (figure == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, figure);
  SDL_FreeSurface(figure);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  figures_.emplace(key, texture);
  return texture;
}

void Drawing::DrawShape(const Shape& shape, int client_width, int client_height) {
  if (!shape.Visible) return;
  const SDL_FRect place{Pixels(shape.Left), Pixels(shape.Top), Pixels(shape.Width),
                        Pixels(shape.Height)};
  // Parts and food may lie anywhere, far outside the window included.
  if (!(place.x < client_width && place.y < client_height && place.x + place.w > 0 &&
        place.y + place.h > 0)) {
    return;
  }
  const int width = static_cast<int>(std::lround(place.w));
  const int height = static_cast<int>(std::lround(place.h));
  if (width < 1 || height < 1 || width > 4096 || height > 4096) return;
  SDL_Texture* texture = FigureTexture(shape, width, height);
  if (texture != nullptr) SDL_RenderCopyF(renderer_, texture, nullptr, &place);
}

void Drawing::DrawLabel(const Label& label, int slot) {
  if (font_ == nullptr) return;
  LabelTexture& cached = labels_[slot];
  if (cached.texture == nullptr || cached.caption != label.Caption) {
    if (cached.texture != nullptr) SDL_DestroyTexture(cached.texture);
    cached.texture = nullptr;
    cached.caption = label.Caption;
    SDL_Surface* text = TTF_RenderUTF8_Blended(font_, label.Caption.c_str(), kLabelText);
    if (text == nullptr) return;
    cached.texture = SDL_CreateTextureFromSurface(renderer_, text);
    cached.width = text->w;
    cached.height = text->h;
    SDL_FreeSurface(text);
  }
  if (cached.texture == nullptr) return;
  const SDL_FRect place{Pixels(label.Left), Pixels(label.Top), static_cast<float>(cached.width),
                        static_cast<float>(cached.height)};
  SDL_RenderCopyF(renderer_, cached.texture, nullptr, &place);
}

void Drawing::Draw(const Playfield& field) {
  int client_width = 0;
  int client_height = 0;
  SDL_GetRendererOutputSize(renderer_, &client_width, &client_height);
  SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, 255);
  SDL_RenderClear(renderer_);
  for (const Shape& food : field.Food) DrawShape(food, client_width, client_height);
  for (const Shape& part : field.Worm) DrawShape(part, client_width, client_height);
  DrawLabel(field.Foodnum, 0);
  DrawLabel(field.Worms, 1);
  DrawLabel(field.Parts, 2);
  SDL_RenderPresent(renderer_);
}

}  // namespace squirmaloo
