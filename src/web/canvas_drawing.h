// A frame (look/frame.h) painted on the page's canvas, the picture the desktop game paints in its
// window: the background, food, then parts, the counters, the hidden strip's marks, the pause or
// help veil, the sound's mark and the game-over box. Sizes follow the page's devicePixelRatio, so
// it is sharp at any zoom.
#pragma once

#include "look/frame.h"
#include "look/frame_view.h"

namespace squirmaloo {

struct CanvasView {
  int width = 0;  // device pixels
  int height = 0;
  double device_pixel_ratio = 1;

  FrameView AsFrameView() const { return FrameView::AtFactor(width, height, device_pixel_ratio); }
};

// Paints it over the whole canvas, at the view's devicePixelRatio.
void PaintFrame(const Frame& frame, const CanvasView& view);

}  // namespace squirmaloo
