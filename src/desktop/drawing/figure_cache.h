// Each look of figure (look/figure_look.h) drawn once (figure.h) into a texture, kept with its
// rows (surface_rows.h) for the culler: a frame then only copies, however many parts it has.
#pragma once

#include <array>
#include <map>

#include <SDL.h>

#include "look/figure_look.h"
#include "look/figure_rows.h"

namespace squirmaloo {

struct CachedFigure {
  SDL_Texture* texture = nullptr;  // none when it could not be drawn: then its rows show nothing
  FigureRows rows;
};

class FigureCache {
 public:
  explicit FigureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~FigureCache();
  FigureCache(const FigureCache&) = delete;
  FigureCache& operator=(const FigureCache&) = delete;

  // The figure of `look`, drawn at the first asking; kept as long as the cache.
  const CachedFigure& Of(const FigureLook& look);

 private:
  SDL_Renderer* renderer_;
  std::map<FigureLook, CachedFigure> figures_;
  // Parts are mostly alike, or of a few looks taken in turn (heads looking four ways): the looks
  // last asked for, a slot each by a hash of the look, answer before the map.
  struct Recent {
    FigureLook look;
    const CachedFigure* figure = nullptr;
  };
  std::array<Recent, 16> recent_{};
};

}  // namespace squirmaloo
