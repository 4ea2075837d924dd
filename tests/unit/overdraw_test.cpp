// Frames drawn through the culler (look/overdraw.h) with the rows of the window's own figures
// against the same frames with every figure copied whole, on SDL's software renderer: the pixels
// must be the same, while the figures that do not show are left out. And the rows an outline alone
// gives (the page's) err the safe way for these figures too.
#include "look/overdraw.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "desktop/drawing/figure.h"
#include "desktop/drawing/surface_rows.h"

namespace squirmaloo {
namespace {

constexpr int kWidth = 203;  // not a multiple of 64: rows end inside a word
constexpr int kHeight = 150;

struct Canvas {
  Canvas()
      : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {}
  ~Canvas() {
    for (auto& [texture, rows] : figures) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  // A figure texture and its rows, as the drawing makes them.
  std::pair<SDL_Texture*, const FigureRows*> Figure(squirmaloo::Figure kind, int w, int h, Color fill) {
    SDL_Surface* drawn = DrawFigure(kind, w, h, fill, kBlack);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, drawn);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    figures.emplace_back(texture, std::make_unique<FigureRows>(RowsOf(drawn)));
    SDL_FreeSurface(drawn);
    return {texture, figures.back().second.get()};
  }

  SDL_Texture* TextureOf(const FigureRows* rows) const {
    for (const auto& [texture, its_rows] : figures) {
      if (its_rows.get() == rows) return texture;
    }
    return nullptr;
  }

  std::vector<Uint32> Draw(const std::vector<PlacedFigure>& frame, bool only_shown) {
    SDL_SetRenderDrawColor(renderer, 236, 233, 216, 255);
    SDL_RenderClear(renderer);
    for (const PlacedFigure& figure : frame) {
      SDL_Texture* texture = TextureOf(figure.rows);
      if (!only_shown) {
        const SDL_Rect to{figure.place.x, figure.place.y, figure.place.w, figure.place.h};
        SDL_RenderCopy(renderer, texture, nullptr, &to);
      } else if (figure.shown.w > 0) {
        const SDL_Rect from{figure.shown.x, figure.shown.y, figure.shown.w, figure.shown.h};
        const SDL_Rect to{figure.place.x + figure.shown.x, figure.place.y + figure.shown.y,
                          figure.shown.w, figure.shown.h};
        SDL_RenderCopy(renderer, texture, &from, &to);
      }
    }
    SDL_RenderPresent(renderer);
    const auto* pixels = static_cast<const Uint32*>(surface->pixels);
    return std::vector<Uint32>(pixels, pixels + kWidth * kHeight);
  }

  SDL_Surface* surface;
  SDL_Renderer* renderer;
  std::vector<std::pair<SDL_Texture*, std::unique_ptr<FigureRows>>> figures;
};

int Shown(const std::vector<PlacedFigure>& frame) {
  int shown = 0;
  for (const PlacedFigure& figure : frame) shown += figure.shown.w > 0 ? 1 : 0;
  return shown;
}

// Piles of figures of several sizes, kinds and colours, partly outside the client area, never
// the same figure twice at one place: every pixel must come out as when all are copied.
TEST(Overdraw, LeavesEveryPixelAsCopyingEveryFigureDoes) {
  Canvas canvas;
  const std::vector<std::pair<SDL_Texture*, const FigureRows*>> kinds = {
      canvas.Figure(Figure::RoundedSquare, 27, 27, kWormPink),
      canvas.Figure(Figure::Oval, 17, 17, kRed),
      canvas.Figure(Figure::RoundedSquare, 70, 9, 0x2040FF),
      canvas.Figure(Figure::Oval, 90, 64, kMagenta),
      canvas.Figure(Figure::RoundedSquare, 3, 2, 0x00FF00),
  };
  const std::vector<int> kind_sizes[] = {{27, 27}, {17, 17}, {70, 9}, {90, 64}, {3, 2}};
  for (unsigned seed = 1; seed <= 12; ++seed) {
    std::mt19937 rng(seed);
    const int count = 50 << (seed % 6);  // up to 1600: most lie under others
    std::vector<PlacedFigure> frame;
    std::set<std::tuple<int, int, int>> used;
    while (static_cast<int>(frame.size()) < count) {
      const int kind = std::uniform_int_distribution<int>(0, seed % 3 == 0 ? 4 : 1)(rng);
      const int x = std::uniform_int_distribution<int>(-40, kWidth + 5)(rng);
      const int y = std::uniform_int_distribution<int>(-40, kHeight + 5)(rng);
      if (!used.insert({kind, x, y}).second) continue;
      const LookRect place{x, y, kind_sizes[kind][0], kind_sizes[kind][1]};
      frame.push_back(PlacedFigure{kinds[kind].second, place, {}});
    }
    const std::vector<Uint32> whole = canvas.Draw(frame, false);
    Overdraw overdraw;
    overdraw.FindShown(frame, kWidth, kHeight);
    EXPECT_EQ(canvas.Draw(frame, true), whole) << "seed " << seed;
    if (count >= 800) {
      EXPECT_LT(Shown(frame), count / 2) << "seed " << seed;
    }
  }
}

// A stack of one figure at one place, as a worm's parts pile up, with other figures between
// some of them: it is drawn once, and the frame is that of the figure drawn once.
TEST(Overdraw, DrawsAFigureStackedAtOnePlaceOnce) {
  Canvas canvas;
  const auto part = canvas.Figure(Figure::RoundedSquare, 27, 27, kWormPink);
  const auto food = canvas.Figure(Figure::Oval, 17, 17, kRed);
  std::vector<PlacedFigure> stack(1000, PlacedFigure{part.second, {40, 30, 27, 27}, {}});
  stack[500] = PlacedFigure{food.second, {100, 30, 17, 17}, {}};
  stack.insert(stack.begin(), PlacedFigure{food.second, {46, 36, 17, 17}, {}});  // under the parts
  const std::vector<PlacedFigure> once = {stack[0], stack[501], stack.back()};

  Overdraw overdraw;
  overdraw.FindShown(stack, kWidth, kHeight);
  EXPECT_EQ(Shown(stack), 2);  // the top part, and the food off the stack
  EXPECT_EQ(canvas.Draw(stack, true), canvas.Draw(once, false));
}

// A figure wholly outside the client area, or a client area of no size, shows nothing.
TEST(Overdraw, NothingShowsOutsideTheClientArea) {
  Canvas canvas;
  const auto part = canvas.Figure(Figure::RoundedSquare, 27, 27, kWormPink);
  std::vector<PlacedFigure> frame = {
      {part.second, {-27, 10, 27, 27}, {}}, {part.second, {kWidth, 10, 27, 27}, {}},
      {part.second, {10, -27, 27, 27}, {}}, {part.second, {10, kHeight, 27, 27}, {}}};
  Overdraw overdraw;
  overdraw.FindShown(frame, kWidth, kHeight);
  EXPECT_EQ(Shown(frame), 0);
  frame.push_back({part.second, {0, 0, 27, 27}, {}});
  overdraw.FindShown(frame, 0, 0);
  EXPECT_EQ(Shown(frame), 0);
}

// What an outline alone says is opaque is opaque in the figure as the window draws it, eyes or
// none, at every size and outline width the scales give; and nothing it says may not show does.
TEST(OutlineRows, ErrTheSafeWayForTheWindowsFigures) {
  for (const Figure figure : {Figure::RoundedSquare, Figure::Oval}) {
    for (const int line : {1, 2, 3}) {
      for (int size = 2; size <= 90; size += size < 30 ? 1 : 7) {
        for (const int h : {size, size / 2 + 1}) {
          const FigureLook look{figure, size, h, kWormPink, kBlack, line, figure == Figure::Oval ? Gaze::kNone : Gaze::kEast};
          SDL_Surface* drawn = DrawFigure(look.figure, look.w, look.h, look.fill, look.border, look.line, look.gaze);
          ASSERT_NE(drawn, nullptr);
          const FigureRows exact = RowsOf(drawn);
          SDL_FreeSurface(drawn);
          const FigureRows outline = OutlineRows(look);
          ASSERT_EQ(outline.rows.size(), exact.rows.size());
          for (std::size_t y = 0; y < exact.rows.size(); ++y) {
            const FigureRows::Row& e = exact.rows[y];
            const FigureRows::Row& o = outline.rows[y];
            EXPECT_LE(o.seen_begin, e.seen_begin == e.seen_end ? o.seen_begin : e.seen_begin);
            EXPECT_GE(o.seen_end, e.seen_end);
            if (o.opaque_begin < o.opaque_end) {
              EXPECT_GE(o.opaque_begin, e.opaque_begin) << size << "x" << h << " line " << line << " row " << y;
              EXPECT_LE(o.opaque_end, e.opaque_end) << size << "x" << h << " line " << line << " row " << y;
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace squirmaloo
