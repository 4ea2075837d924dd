#include "desktop/drawing/figure.h"

#include <SDL2_gfxPrimitives.h>
#include <SDL2_rotozoom.h>

#include <algorithm>
#include <cmath>

namespace squirmaloo {

namespace {

constexpr int kSupersample = 4;
// Compared with the longer side before scaling: 256 gives a surface side of 1024, while 257 is
// drawn at scale 1 and skips the shrinking.
constexpr int kLargestSupersampled = 256;  // pixels; larger figures are drawn as they are

Uint8 Red(Color c) { return static_cast<Uint8>(c >> 16); }
Uint8 Green(Color c) { return static_cast<Uint8>(c >> 8); }
Uint8 Blue(Color c) { return static_cast<Uint8>(c); }

// The outline is the figure in the line colour; the fill is the same figure one pixel inside it.
void Paint(SDL_Renderer* pen, Figure figure, int width, int height, int line, Color colour,
           int inset) {
  const Uint8 r = Red(colour), g = Green(colour), b = Blue(colour);
  const auto left = static_cast<Sint16>(inset);
  const auto top = static_cast<Sint16>(inset);
  const auto right = static_cast<Sint16>(width - 1 - inset);
  const auto bottom = static_cast<Sint16>(height - 1 - inset);
  if (figure == Figure::Oval) {
    // Radii equal the centre less the inset. At width 40 the centre is 19, so an outline has
    // radius 19 and a fill inset by 4 has 15, which leaves a rim of 4.
    const auto cx = static_cast<Sint16>((width - 1) / 2);
    const auto cy = static_cast<Sint16>((height - 1) / 2);
    filledEllipseRGBA(pen, cx, cy, static_cast<Sint16>(cx - inset), static_cast<Sint16>(cy - inset),
                      r, g, b, 255);
  } else {
    const int radius = std::max(1, std::min(width, height) / 5 - inset + line);
    roundedBoxRGBA(pen, left, top, right, bottom, static_cast<Sint16>(radius), r, g, b, 255);
  }
}

// Two round eyes as the icon has them: a ninth of the figure across each, their centres 28 % and
// 72 % of the way across the heading and three eighths of the way back from the edge ahead.
void PaintEyes(SDL_Renderer* pen, int width, int height, Gaze gaze, Color colour) {
  const bool upright = gaze == Gaze::kNorth || gaze == Gaze::kSouth;
  const double across = upright ? width : height;
  const double along = upright ? height : width;
  const double back = 0.375 * along;
  // y grows downwards and x to the right, so the edge ahead is at 0 for north and west and at the
  // far end otherwise. With 80 along the heading the eyes sit at 30 or at 50.
  const double behind = gaze == Gaze::kNorth || gaze == Gaze::kWest ? back : along - back;
  const auto radius = static_cast<Sint16>(std::max(1L, std::lround(0.11 * std::min(width, height))));
  for (const double side : {0.28, 0.72}) {
    const double x = upright ? side * across : behind;
    const double y = upright ? behind : side * across;
    // Half a pixel is taken off because pixel i spans i to i + 1. Across 80 the centres become 22
    // and 57, each 22 pixels from its own edge.
    filledCircleRGBA(pen, static_cast<Sint16>(std::lround(x - 0.5)),
                     static_cast<Sint16>(std::lround(y - 0.5)), radius, Red(colour), Green(colour),
                     Blue(colour), 255);
  }
}

}  // namespace

SDL_Surface* DrawFigure(Figure figure, int width, int height, Color fill, Color outline,
                        int line, Gaze gaze) {
  const int scale = std::max(width, height) <= kLargestSupersampled ? kSupersample : 1;
  SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, width * scale, height * scale, 32,
                                                    SDL_PIXELFORMAT_RGBA32);
  if (big == nullptr) return nullptr;
  SDL_Renderer* pen = SDL_CreateSoftwareRenderer(big);
  if (pen == nullptr) {
    SDL_FreeSurface(big);
    return nullptr;
  }
  // Alpha 0 everywhere first: what the figure leaves unpainted must stay see-through, and RowsOf
  // reads the alpha to find the figure's extent.
  SDL_SetRenderDrawColor(pen, 0, 0, 0, 0);
  SDL_RenderClear(pen);
  Paint(pen, figure, width * scale, height * scale, line * scale, outline, 0);
  Paint(pen, figure, width * scale, height * scale, line * scale, fill, line * scale);
  if (gaze != Gaze::kNone) PaintEyes(pen, width * scale, height * scale, gaze, outline);
  // Flushes queued drawing into the surface before the renderer goes; the surface itself outlives
  // it.
  SDL_RenderPresent(pen);
  SDL_DestroyRenderer(pen);
  if (scale == 1) return big;
  // The shrunk copy is a separate surface, so the large one is freed even when shrinking fails and
  // null is returned.
  SDL_Surface* small = shrinkSurface(big, scale, scale);
  SDL_FreeSurface(big);
  return small;
}

}  // namespace squirmaloo
