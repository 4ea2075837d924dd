// A front end's measure for headless tests of the frame: every character 7 pixels wide, a line
// twice its points high, an empty line three times, a point one pixel; a figure's rows from its
// outline, kept as a front end keeps them.
#pragma once

#include <map>
#include <string>

#include "look/figure_rows.h"
#include "look/frame_measure.h"

namespace squirmaloo::testing {

class FakeMeasure : public FrameMeasure {
 public:
  TextSize Text(const std::string& text, int points) const override {
    return {7 * static_cast<int>(text.size()), 2 * points};
  }
  int EmptyLine(int points) const override { return 3 * points; }
  int Pixels(int points) const override { return points; }
  const FigureRows& Rows(const FigureLook& look) const override {
    auto found = rows_.find(look);
    if (found == rows_.end()) found = rows_.emplace(look, OutlineRows(look)).first;
    return found->second;
  }

 private:
  mutable std::map<FigureLook, FigureRows> rows_;
};

}  // namespace squirmaloo::testing
