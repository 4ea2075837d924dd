/*
 * Paints a whole frame from a Playfield: background, food, worm parts, counters, edge marks and,
 * when paused, the overlay, each over what came before. Places come in twips and PixelScale turns
 * them into pixels. Figure textures are made at first use and kept until the destructor, while a
 * counter's texture is remade when its caption changes. The renderer must outlive the Drawing,
 * whose textures belong to it.
 */
#include "desktop/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "desktop/edge_marks.h"
#include "desktop/figure.h"

namespace squirmaloo {

namespace {

constexpr SDL_Color kBackground{236, 233, 216, 255};
constexpr SDL_Color kLabelText{40, 40, 40, 255};
constexpr int kFontPoints = 10;
constexpr double kFontDpi = 72;  // SDL_ttf's own, which gives the counters their size at 96 dpi

// At 72 dpi a point is one pixel, so 10 points stand 10 pixels high at factor 1; factor 1.5 gives
// 108 dpi and 15 pixels.
unsigned int FontDpi(const PixelScale& scale) {
  return static_cast<unsigned int>(std::lround(kFontDpi * scale.Factor()));
}

// Where a shape lies in pixels, unrounded: far-away places stay in range as floats.
SDL_FRect PixelPlace(const PixelScale& scale, const Shape& shape) {
  const double tpp = scale.twips_per_pixel;
  return {static_cast<float>(shape.Left / tpp), static_cast<float>(shape.Top / tpp),
          static_cast<float>(shape.Width / tpp), static_cast<float>(shape.Height / tpp)};
}

}  // namespace

// Outlines are never thinner than one pixel: a factor of 0.4 rounds to 0 and is raised to 1. A
// missing font is reported but not fatal, as DrawLabel does nothing without one.
Drawing::Drawing(SDL_Renderer* renderer, const std::string& font_path, PixelScale scale)
    : renderer_(renderer),
      scale_(scale),
      line_(std::max(1, static_cast<int>(std::lround(scale.Factor())))),
      pause_overlay_(renderer, font_path, FontDpi(scale)) {
  if (font_path.empty()) {
    std::fprintf(stderr, "squirmaloo: no sans-serif font found by fontconfig; counters not shown\n");
    return;
  }
  // The font is opened at the screen's resolution, so its glyphs are drawn at their pixel size.
  const unsigned int dpi = FontDpi(scale_);
  if (TTF_Init() != 0 ||
      (font_ = TTF_OpenFontDPI(font_path.c_str(), kFontPoints, dpi, dpi)) == nullptr) {
    std::fprintf(stderr, "squirmaloo: cannot open font %s (%s); counters not shown\n",
                 font_path.c_str(), TTF_GetError());
  }
}

Drawing::~Drawing() {
  for (auto& [key, texture] : figures_) SDL_DestroyTexture(texture);
  for (LabelTexture& label : labels_) {
    if (label.texture != nullptr) SDL_DestroyTexture(label.texture);
  }
  // A font has to be closed before SDL_ttf is shut down.
  if (font_ != nullptr) TTF_CloseFont(font_);
  if (TTF_WasInit()) TTF_Quit();
}

SDL_Texture* Drawing::FigureTexture(const Shape& shape, int width, int height) {
  // The pixel size is part of the key, so a texture is copied one to one and never stretched. The
  // line width is left out because the constructor fixes it for all figures.
  const FigureKey key{shape.figure, width, height, shape.FillColor, shape.BorderColor};
  const auto found = figures_.find(key);
  if (found != figures_.end()) return found->second;

  SDL_Surface* figure =
      DrawFigure(shape.figure, width, height, shape.FillColor, shape.BorderColor, line_);
  // A failure is not cached, so the next frame tries again.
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
  // Parts and food may lie anywhere, far outside the window included: cull in twips before the
  // pixel edges, which would not fit an int there.
  const double tpp = scale_.twips_per_pixel;
  // At 15 twips per pixel a 640 pixel window is 9600 twips wide: a shape with Left 9600 is
  // dropped, one at 9599 goes on. The test is negated so that a NaN, which fails every comparison,
  // is dropped as well.
  if (!(shape.Left < client_width * tpp && shape.Top < client_height * tpp &&
        double{shape.Left} + shape.Width > 0 && double{shape.Top} + shape.Height > 0)) {
    return;
  }
  // A shape can overlap the window and still be enormous, so its size is bounded before it is
  // turned into integers.
  if (!(shape.Width <= 4096 * tpp && shape.Height <= 4096 * tpp)) return;
  const PixelRect box = ToPixels(scale_, shape.Left, shape.Top, shape.Width, shape.Height);
  // Checked again in pixels, since this box sizes the texture: it needs at least one pixel each
  // way.
  if (box.w < 1 || box.h < 1 || box.w > 4096 || box.h > 4096) return;
  SDL_Texture* texture = FigureTexture(shape, box.w, box.h);
  const SDL_Rect place{box.x, box.y, box.w, box.h};
  if (texture != nullptr) SDL_RenderCopy(renderer_, texture, nullptr, &place);
}

void Drawing::DrawEdgeMark(const Shape& shape, int client_width, int client_height) {
  if (!shape.Visible) return;
  const auto mark = EdgeMark(PixelPlace(scale_, shape), client_width, client_height,
                             static_cast<float>(kMarkDepth * scale_.Factor()));
  if (!mark) return;
  // The fill colour is packed as 0xRRGGBB, so 0xFF8000 becomes 255, 128, 0. Alpha 128 works only
  // under the blend mode Draw sets around these calls, and marks that overlap grow denser.
  SDL_SetRenderDrawColor(renderer_, (shape.FillColor >> 16) & 0xFF, (shape.FillColor >> 8) & 0xFF,
                         shape.FillColor & 0xFF, 128);
  SDL_RenderFillRectF(renderer_, &*mark);
}

// Each counter keeps its own slot; two sharing one would replace each other's texture in every
// frame.
void Drawing::DrawLabel(const Label& label, int slot) {
  if (font_ == nullptr) return;
  LabelTexture& cached = labels_[slot];
  if (cached.texture == nullptr || cached.caption != label.Caption) {
    if (cached.texture != nullptr) SDL_DestroyTexture(cached.texture);
    // Cleared before rendering, which may fail: a stale pointer would be destroyed a second time
    // later.
    cached.texture = nullptr;
    cached.caption = label.Caption;
    SDL_Surface* text = TTF_RenderUTF8_Blended(font_, label.Caption.c_str(), kLabelText);
    if (text == nullptr) return;
    cached.texture = SDL_CreateTextureFromSurface(renderer_, text);
    // The size is kept because the surface is freed, and later frames copy the texture at exactly
    // this size.
    cached.width = text->w;
    cached.height = text->h;
    SDL_FreeSurface(text);
  }
  if (cached.texture == nullptr) return;
  const SDL_Rect place{scale_.Edge(label.Left), scale_.Edge(label.Top), cached.width, cached.height};
  SDL_RenderCopy(renderer_, cached.texture, nullptr, &place);
}

void Drawing::Draw(const Playfield& field) {
  int client_width = 0;
  int client_height = 0;
  // Asked anew each frame, in output pixels, so culling and marks follow a resized window.
  SDL_GetRendererOutputSize(renderer_, &client_width, &client_height);
  SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, 255);
  SDL_RenderClear(renderer_);
  for (const Shape& food : field.Food) DrawShape(food, client_width, client_height);
  for (const Shape& part : field.Worm) DrawShape(part, client_width, client_height);
  DrawLabel(field.Foodnum, 0);
  DrawLabel(field.Worms, 1);
  DrawLabel(field.Parts, 2);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const Shape& food : field.Food) DrawEdgeMark(food, client_width, client_height);
  for (const Shape& part : field.Worm) DrawEdgeMark(part, client_width, client_height);
  // The blend mode belongs to the renderer and would otherwise carry over into later fills.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (paused_) pause_overlay_.Draw(client_width, client_height);
  SDL_RenderPresent(renderer_);
}

}  // namespace squirmaloo
