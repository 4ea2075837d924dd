// The page's answers to the composer (look/frame_measure.h): its texts' sizes from the canvas's
// own text metrics (page_calls.h) at the devicePixelRatio, its figures' rows from their outlines,
// since the canvas draws the figures itself.
#pragma once

#include <map>

#include "look/frame_measure.h"

namespace squirmaloo {

class PageMeasure : public FrameMeasure {
 public:
  explicit PageMeasure(double factor) : factor_(factor) {}
  double factor() const { return factor_; }

  TextSize Text(const std::string& text, int points) const override;
  int EmptyLine(int points) const override;
  int Pixels(int points) const override;
  const FigureRows& Rows(const FigureLook& look) const override;

 private:
  double factor_;  // the devicePixelRatio
  mutable std::map<FigureLook, FigureRows> rows_;
};

}  // namespace squirmaloo
