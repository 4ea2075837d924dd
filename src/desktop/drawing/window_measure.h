// The window's answers to the composer (look/frame_measure.h): its texts' sizes from SDL_ttf in
// the font it draws them in, its figures' rows from the pixels it copies.
#pragma once

#include "desktop/drawing/figure_cache.h"
#include "desktop/drawing/font_set.h"
#include "look/frame_measure.h"

namespace squirmaloo {

class WindowMeasure : public FrameMeasure {
 public:
  WindowMeasure(const FontSet& fonts, FigureCache& figures) : fonts_(fonts), figures_(figures) {}

  TextSize Text(const std::string& text, int points) const override;
  int EmptyLine(int points) const override;
  int Pixels(int points) const override { return fonts_.Pixels(points); }
  const FigureRows& Rows(const FigureLook& look) const override { return figures_.Of(look).rows; }

 private:
  const FontSet& fonts_;
  FigureCache& figures_;
};

}  // namespace squirmaloo
