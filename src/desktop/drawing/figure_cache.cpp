/*
 * Answers a look with its texture and rows, first from a small hashed table, then from the map,
 * drawing only on a miss in both.
 */
#include "desktop/drawing/figure_cache.h"

#include "desktop/drawing/figure.h"
#include "desktop/drawing/surface_rows.h"

namespace squirmaloo {

FigureCache::~FigureCache() {
  for (auto& [look, figure] : figures_) {
    if (figure.texture != nullptr) SDL_DestroyTexture(figure.texture);
  }
}

const CachedFigure& FigureCache::Of(const FigureLook& look) {
  Recent& recent = recent_[HashOf(look) % recent_.size()];
  // Two looks can hash to one slot, so the look itself is compared too. The pointer stays good
  // because a std::map never moves its entries.
  if (recent.figure != nullptr && recent.look == look) return *recent.figure;
  auto found = figures_.find(look);
  if (found == figures_.end()) {
    CachedFigure made;
    if (SDL_Surface* figure = DrawFigure(look.figure, look.w, look.h, look.fill, look.border, look.line, look.gaze)) {
      made.texture = SDL_CreateTextureFromSurface(renderer_, figure);
      if (made.texture != nullptr) {
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        made.rows = RowsOf(figure);
      }
      SDL_FreeSurface(figure);
    }
    // A failed drawing is stored as well, with a null texture, so it is not attempted again.
    found = figures_.emplace(look, std::move(made)).first;
  }
  recent = {look, &found->second};
  return found->second;
}

}  // namespace squirmaloo
