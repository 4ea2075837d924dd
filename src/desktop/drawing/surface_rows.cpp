/*
 * Scans each pixel row once for two half-open spans: from the first to the last pixel not fully
 * transparent, and the longest fully opaque run.
 */
#include "desktop/drawing/surface_rows.h"

#include <algorithm>

namespace squirmaloo {

FigureRows RowsOf(SDL_Surface* figure) {
  FigureRows result;
  result.rows.resize(static_cast<std::size_t>(figure->h));
  const SDL_PixelFormat* format = figure->format;
  if (format->BytesPerPixel != 4 || SDL_LockSurface(figure) != 0) {
    // Unknown pixels: the whole figure may show, and it covers nothing.
    for (FigureRows::Row& row : result.rows) row.seen_end = figure->w;
    return result;
  }
  for (int y = 0; y < figure->h; ++y) {
    const auto* pixels =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(figure->pixels) + y * figure->pitch);
    FigureRows::Row& row = result.rows[static_cast<std::size_t>(y)];
    row.seen_begin = figure->w;
    int run_begin = 0;
    for (int x = 0; x <= figure->w; ++x) {
      // The extra step at x == w counts as transparent, which closes a run reaching the right
      // edge.
      const Uint32 alpha =
          x == figure->w ? 0 : format->Amask == 0 ? 255 : (pixels[x] & format->Amask) >> format->Ashift;
      if (alpha != 0) {
        row.seen_begin = std::min(row.seen_begin, x);
        row.seen_end = x + 1;
      }
      if (alpha != 255) {
        // Alphas 0, 255, 255, 128, 0 give seen 1 to 4 and opaque 1 to 3. Of equally long runs the
        // first stays.
        if (x - run_begin > row.opaque_end - row.opaque_begin) {
          row.opaque_begin = run_begin;
          row.opaque_end = x;
        }
        run_begin = x + 1;
      }
    }
    if (row.seen_end == 0) row.seen_begin = 0;
  }
  SDL_UnlockSurface(figure);
  return result;
}

}  // namespace squirmaloo
