/*
 * Paints a composed frame back to front, so whatever comes later covers what came before, and
 * shows it only with the present at the end. Figures come from a cache by look, counters from
 * textures kept here per slot, and the veil, sound mark and box from helpers drawing on the same
 * renderer. The draw blend mode is state they share: the marks and the watch bar switch blending
 * on for themselves and put it back to none.
 */
#include "desktop/drawing/drawing.h"

#include <cstdio>
#include <utility>

#include "desktop/drawing/box_paint.h"
#include "desktop/drawing/sdl_colour.h"
#include "desktop/drawing/sound_mark.h"
#include "desktop/drawing/veil_fill.h"

namespace squirmaloo {

// The members are built in declaration order, so fonts_ and figures_ exist when words_ and
// measure_ are handed them. The fonts take the factor once, here, while view() reads scale_ at
// each call, so `scale` must outlive the drawing.
Drawing::Drawing(SDL_Renderer* renderer, const std::string& font_path, const PixelScale& scale)
    : renderer_(renderer),
      scale_(scale),
      fonts_(font_path, scale.Factor()),
      figures_(renderer),
      words_(renderer, fonts_),
      measure_(fonts_, figures_) {}

Drawing::~Drawing() {
  for (CounterTexture& counter : counters_) FreeTextTexture(counter.drawn);
}

FrameView Drawing::view() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return FrameView::AtTwipsPerPixel(width, height, scale_.twips_per_pixel);
}

void Drawing::PaintCounter(const FrameText& counter, int slot) {
  CounterTexture& cached = counters_[slot];
  // The caption alone decides: a counter still reading 120 keeps its texture, and 121 replaces it.
  // A texture that could not be made stays null and is tried again at the next paint.
  if (cached.drawn.texture == nullptr || cached.caption != counter.text) {
    FreeTextTexture(cached.drawn);
    cached.caption = counter.text;
    cached.drawn = MakeTextTexture(renderer_, fonts_.At(counter.points), counter.text, SdlColour(counter.colour));
  }
  if (cached.drawn.texture == nullptr) return;
  const SDL_Rect place{counter.place.x, counter.place.y, cached.drawn.w, cached.drawn.h};
  SDL_RenderCopy(renderer_, cached.drawn.texture, nullptr, &place);
}

void Drawing::Paint(const Frame& frame) {
  const SDL_Color background = SdlColour(frame.background);
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
  SDL_RenderClear(renderer_);
  for (const FrameFigure& figure : frame.figures) {
    const CachedFigure& cached = figures_.Of(LookOf(figure));
    if (cached.texture == nullptr) continue;
    const SDL_Rect from{figure.shown.x, figure.shown.y, figure.shown.w, figure.shown.h};
    // `shown` is relative to the figure, so its offset counts in both rectangles: with place.x
    // 100, shown.x 3 and shown.w 10, texture columns 3 to 12 land on window columns 103 to 112,
    // unscaled.
    const SDL_Rect to{figure.place.x + figure.shown.x, figure.place.y + figure.shown.y, figure.shown.w,
                      figure.shown.h};
    SDL_RenderCopy(renderer_, cached.texture, &from, &to);
  }
  for (std::size_t i = 0; i < frame.counters.size(); ++i) PaintCounter(frame.counters[i], static_cast<int>(i));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const FrameMark& mark : frame.marks) {
    const SDL_Color colour = SdlColour(mark.colour);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, 255);
    const SDL_FRect place{mark.place.x, mark.place.y, mark.place.w, mark.place.h};
    SDL_RenderFillRectF(renderer_, &place);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (frame.veil.veil != Veil::kNone) {
    FillVeil(renderer_, frame.veil.colour, frame.veil.alpha);
    for (const FrameText& word : frame.veil.words) words_.Copy(word, frame.veil.shrink < 1);
  }
  if (frame.sound) PaintSoundMark(renderer_, *frame.sound);
  if (frame.watch) {
    const FrameWatchBar& bar = *frame.watch;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The track goes first and the done part is blended over it, both at the bar's one alpha.
    for (const auto& [place, colour] : {std::pair(bar.track, bar.track_colour), std::pair(bar.done, bar.done_colour)}) {
      const SDL_Color ink = SdlColour(colour);
      SDL_SetRenderDrawColor(renderer_, ink.r, ink.g, ink.b, static_cast<Uint8>(bar.alpha));
      const SDL_Rect rect{place.x, place.y, place.w, place.h};
      SDL_RenderFillRect(renderer_, &rect);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (!bar.speed.text.empty()) words_.Copy(bar.speed, false);
  }
  if (frame.box) {
    // Without the font the player still learns why the game is ending.
    if (fonts_.At(kBoxTextPixels) == nullptr && told_ != frame.box->text) {
      told_ = frame.box->text;
      std::fprintf(stderr, "squirmaloo: %s\n", told_.c_str());
    }
    PaintBox(renderer_, *frame.box, words_);
  }
  SDL_RenderPresent(renderer_);
}

}  // namespace squirmaloo
