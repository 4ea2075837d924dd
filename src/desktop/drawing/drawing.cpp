#include "desktop/drawing/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "desktop/drawing/figure.h"
#include "document/one_line.h"

namespace squirmaloo {

namespace {

constexpr SDL_Color kBackground{236, 233, 216, 255};
constexpr SDL_Color kLabelText{40, 40, 40, 255};
constexpr int kFontPoints = 10;
constexpr double kFontDpi = 72;  // SDL_ttf's own, which gives the counters their size at 96 dpi

unsigned int FontDpi(const PixelScale& scale) {
  return static_cast<unsigned int>(std::lround(kFontDpi * scale.Factor()));
}

// Where a shape lies in pixels, unrounded: far-away places stay in range as floats.
MarkRect PixelPlace(const PixelScale& scale, const Shape& shape) {
  const double tpp = scale.twips_per_pixel;
  return {static_cast<float>(shape.Left / tpp), static_cast<float>(shape.Top / tpp),
          static_cast<float>(shape.Width / tpp), static_cast<float>(shape.Height / tpp)};
}

}  // namespace

Drawing::Drawing(SDL_Renderer* renderer, const std::string& font_path, const PixelScale& scale)
    : renderer_(renderer),
      scale_(scale),
      line_(std::max(1, static_cast<int>(std::lround(scale.Factor())))),
      pause_overlay_(renderer, font_path, FontDpi(scale)),
      help_veil_(renderer, font_path, FontDpi(scale)),
      box_(renderer, font_path, scale.Factor()) {
  if (font_path.empty()) {
    std::fprintf(stderr, "squirmaloo: no sans-serif font found by fontconfig; counters not shown\n");
    return;
  }
  // The font is opened at the screen's resolution, so its glyphs are drawn at their pixel size.
  const unsigned int dpi = FontDpi(scale_);
  if (TTF_Init() != 0 ||
      (font_ = TTF_OpenFontDPI(font_path.c_str(), kFontPoints, dpi, dpi)) == nullptr) {
    std::fprintf(stderr, "squirmaloo: cannot open font %s (%s); counters not shown\n",
                 OneLine(font_path).c_str(), OneLine(TTF_GetError()).c_str());
  }
}

Drawing::~Drawing() {
  for (auto& [key, figure] : figures_) SDL_DestroyTexture(figure.texture);
  for (LabelTexture& label : labels_) {
    if (label.texture != nullptr) SDL_DestroyTexture(label.texture);
  }
  if (font_ != nullptr) TTF_CloseFont(font_);
  if (TTF_WasInit()) TTF_Quit();
}

const Drawing::CachedFigure* Drawing::FigureTexture(const Shape& shape, int width, int height,
                                                    Gaze gaze) {
  const FigureKey key{shape.figure, width, height, shape.FillColor, shape.BorderColor, gaze};
  if (last_figure_ != nullptr && key == last_key_) return last_figure_;
  const auto found = figures_.find(key);
  if (found != figures_.end()) {
    last_key_ = key;
    last_figure_ = &found->second;
    return last_figure_;
  }

  SDL_Surface* figure =
      DrawFigure(shape.figure, width, height, shape.FillColor, shape.BorderColor, line_, gaze);
  if (figure == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, figure);
  FigureRows rows = RowsOf(figure);
  SDL_FreeSurface(figure);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const auto added = figures_.emplace(key, CachedFigure{texture, std::move(rows)}).first;
  last_key_ = key;
  last_figure_ = &added->second;
  return last_figure_;
}

void Drawing::PlaceShape(const Shape& shape, int client_width, int client_height, Gaze gaze) {
  if (!shape.Visible) return;
  // Parts and food may lie anywhere, far outside the window included: cull in twips before the
  // pixel edges, which would not fit an int there.
  const double tpp = scale_.twips_per_pixel;
  if (!(shape.Left < client_width * tpp && shape.Top < client_height * tpp &&
        double{shape.Left} + shape.Width > 0 && double{shape.Top} + shape.Height > 0)) {
    return;
  }
  if (!(shape.Width <= 4096 * tpp && shape.Height <= 4096 * tpp)) return;
  const PixelRect box = ToPixels(scale_, shape.Left, shape.Top, shape.Width, shape.Height);
  if (box.w < 1 || box.h < 1 || box.w > 4096 || box.h > 4096) return;
  const CachedFigure* figure = FigureTexture(shape, box.w, box.h, gaze);
  if (figure == nullptr) return;
  frame_.push_back(PlacedFigure{figure->texture, &figure->rows, SDL_Rect{box.x, box.y, box.w, box.h}, {}});
}

void Drawing::DrawEdgeMark(const Shape& shape, int client_width, int client_height) {
  if (!shape.Visible) return;
  const auto mark = EdgeMark(PixelPlace(scale_, shape), client_width, client_height,
                             static_cast<float>(kMarkDepth * scale_.Factor()));
  if (!mark) return;
  // Parts one after another beyond an edge often make the very same mark: it is drawn once.
  if (last_mark_ && last_mark_->first.x == mark->x && last_mark_->first.y == mark->y &&
      last_mark_->first.w == mark->w && last_mark_->first.h == mark->h &&
      last_mark_->second == shape.FillColor) {
    return;
  }
  last_mark_.emplace(*mark, shape.FillColor);
  // Most marks are of a few colours: the last one's shade is kept.
  if (!mark_shade_ || mark_shade_->first != shape.FillColor) {
    const std::uint32_t background = (kBackground.r << 16) | (kBackground.g << 8) | kBackground.b;
    mark_shade_.emplace(shape.FillColor, MarkColour(shape.FillColor, background));
  }
  const std::uint32_t shade = mark_shade_->second;
  SDL_SetRenderDrawColor(renderer_, (shade >> 16) & 0xFF, (shade >> 8) & 0xFF, shade & 0xFF, 255);
  const SDL_FRect place{mark->x, mark->y, mark->w, mark->h};
  SDL_RenderFillRectF(renderer_, &place);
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
  const SDL_Rect place{scale_.Edge(label.Left), scale_.Edge(label.Top), cached.width, cached.height};
  SDL_RenderCopy(renderer_, cached.texture, nullptr, &place);
}

void Drawing::Draw(const Playfield& field, const Overlays& overlays) {
  int client_width = 0;
  int client_height = 0;
  SDL_GetRendererOutputSize(renderer_, &client_width, &client_height);
  SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, 255);
  SDL_RenderClear(renderer_);
  frame_.clear();
  for (const Shape& food : field.Food) PlaceShape(food, client_width, client_height);
  // Every head (as WormHead names them) looks the way it heads.
  gazes_.assign(field.Worm.size(), Gaze::kNone);
  for (const std::int16_t head : field.WormHead) {
    if (head >= 0 && static_cast<std::size_t>(head) < gazes_.size() &&
        static_cast<std::size_t>(head) < field.PartDir.size()) {
      gazes_[head] = GazeOf(field.PartDir[head]);
    }
  }
  for (std::size_t i = 0; i < field.Worm.size(); ++i) {
    PlaceShape(field.Worm[i], client_width, client_height, gazes_[i]);
  }
  // Only what shows of each figure is copied.
  overdraw_.FindShown(frame_, client_width, client_height);
  for (const PlacedFigure& figure : frame_) {
    if (figure.shown.w == 0) continue;
    const SDL_Rect to{figure.place.x + figure.shown.x, figure.place.y + figure.shown.y, figure.shown.w,
                      figure.shown.h};
    SDL_RenderCopy(renderer_, figure.texture, &figure.shown, &to);
  }
  DrawLabel(field.Foodnum, 0);
  DrawLabel(field.Worms, 1);
  DrawLabel(field.Parts, 2);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  last_mark_.reset();
  for (const Shape& food : field.Food) DrawEdgeMark(food, client_width, client_height);
  for (const Shape& part : field.Worm) DrawEdgeMark(part, client_width, client_height);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (overlays.help) {
    help_veil_.Draw(client_width, client_height);
  } else if (overlays.paused) {
    pause_overlay_.Draw(client_width, client_height);
  }
  DrawSoundMark(renderer_, overlays.sound, client_width, scale_.Factor());
  box_.Draw(client_width, client_height);
  SDL_RenderPresent(renderer_);
}

}  // namespace squirmaloo
