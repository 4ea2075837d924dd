/*
 * Blends a translucent plate into the window, then the mark's quads over it, and leaves the draw
 * blend mode at none.
 */
#include "desktop/drawing/sound_mark.h"

#include <vector>

#include "desktop/drawing/sdl_colour.h"

namespace squirmaloo {

void PaintSoundMark(SDL_Renderer* renderer, const SoundMarkShapes& shapes) {
  const SDL_Color plate = SdlColour(kSoundPlate, kSoundPlateAlpha);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, plate.r, plate.g, plate.b, plate.a);
  const SDL_Rect place{shapes.plate.x, shapes.plate.y, shapes.plate.w, shapes.plate.h};
  SDL_RenderFillRect(renderer, &place);
  // Convex shapes as two triangles each, all in one call.
  std::vector<SDL_Vertex> vertices;
  for (const SoundQuad& quad : shapes.quads) {
    const SDL_Color ink = SdlColour(kSoundInk, quad.alpha);
    // The triangles share the diagonal from corner 0 to 2, so the corners must run in order around
    // the quad. Each vertex carries its own colour, which lets quads of different alpha go in one
    // call.
    for (int corner : {0, 1, 2, 0, 2, 3}) {
      const SoundPoint p = quad.corners[corner];
      vertices.push_back(SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, ink, {0, 0}});
    }
  }
  SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

}  // namespace squirmaloo
