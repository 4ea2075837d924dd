// Paints a frame (look/frame.h) into the window: the background, the figures, the counters, the
// edge marks, the veil, the sound mark and the box, as the composer made them. Each look of
// figure is drawn once into a cached texture and then copied, only the part that shows, which
// keeps a frame cheap however many parts there are; each text is drawn once by SDL_ttf.
#pragma once

#include <string>

#include <SDL.h>

#include "desktop/box/text_texture.h"
#include "desktop/drawing/figure_cache.h"
#include "desktop/drawing/font_set.h"
#include "desktop/drawing/window_measure.h"
#include "desktop/drawing/word_textures.h"
#include "desktop/window/pixel_scale.h"
#include "look/frame.h"
#include "look/frame_view.h"

namespace squirmaloo {

class Drawing {
 public:
  // Without a font the game still runs; the texts are then not drawn.
  // `scale` is read, never copied: its owner makes a new drawing when it changes.
  Drawing(SDL_Renderer* renderer, const std::string& font_path, const PixelScale& scale);
  ~Drawing();
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;

  // The client area as it is now, at the scale.
  FrameView view() const;
  // What the composer measures the window's texts and figures by.
  const FrameMeasure& measure() const { return measure_; }
  // Paints the frame and presents it to the renderer.
  void Paint(const Frame& frame);

 private:
  void PaintCounter(const FrameText& counter, int slot);

  SDL_Renderer* renderer_;
  const PixelScale& scale_;
  FontSet fonts_;
  FigureCache figures_;
  WordTextures words_;
  WindowMeasure measure_;
  struct CounterTexture {
    std::string caption;
    TextTexture drawn;
  };
  CounterTexture counters_[3];  // their numbers change: each drawn again only when its does
  std::string told_;            // the box's text written on stderr for want of a font
};

}  // namespace squirmaloo
