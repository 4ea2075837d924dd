/*
 * Paints the game-over box from a finished layout, back to front: panel, button, then the words,
 * so each covers what lies beneath it.
 */
#include "desktop/drawing/box_paint.h"

#include "desktop/drawing/sdl_colour.h"

namespace squirmaloo {

namespace {

void Fill(SDL_Renderer* renderer, const LookRect& rect, std::uint32_t colour) {
  SetDrawColour(renderer, colour);
  const SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRect(renderer, &r);
}

// Four strips inside the rectangle, so the outline never widens it: at w 100 and width 2 the right
// strip starts at x + 98. The corners are filled twice.
void Outline(SDL_Renderer* renderer, const LookRect& rect, int width, std::uint32_t colour) {
  Fill(renderer, {rect.x, rect.y, rect.w, width}, colour);
  Fill(renderer, {rect.x, rect.y + rect.h - width, rect.w, width}, colour);
  Fill(renderer, {rect.x, rect.y, width, rect.h}, colour);
  Fill(renderer, {rect.x + rect.w - width, rect.y, width, rect.h}, colour);
}

}  // namespace

void PaintBox(SDL_Renderer* renderer, const FrameBox& box, WordTextures& words) {
  const BoxLayout& layout = box.layout;
  // Without blending, each fill replaces the picture underneath, whatever its colour's alpha.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  Fill(renderer, layout.panel, kBoxFace);
  Outline(renderer, layout.panel, layout.border, kBoxOutline);
  Fill(renderer, layout.button, box.button_face);
  Outline(renderer, layout.button, layout.border, kBoxButtonOutline);
  const bool shrunk = layout.shrink < 1;
  for (const FrameText& line : box.lines) words.Copy(line, shrunk);
  words.Copy(box.label, shrunk);
}

}  // namespace squirmaloo
