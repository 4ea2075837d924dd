/*
 * Turns the mark's layout into page calls, the plate first so that the quads, each with its own
 * alpha, lie over it; without a layout nothing is drawn.
 */
#include "web/sound_mark.h"

#include "web/page_calls.h"

namespace squirmaloo {

void DrawSoundMark(const SoundMark& mark, int width, double factor) {
  const auto shapes = SoundMarkLayout(mark, width, factor);
  if (!shapes) return;
  const LookRect& plate = shapes->plate;
  page_rect(plate.x, plate.y, plate.w, plate.h, static_cast<int>(kSoundPlate), kSoundPlateAlpha);
  for (const SoundQuad& quad : shapes->quads) {
    const auto& [a, b, c, d] = quad.corners;
    page_quad(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, static_cast<int>(kSoundInk), quad.alpha);
  }
}

}  // namespace squirmaloo
