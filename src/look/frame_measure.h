// What the composer asks of the front end that will paint the frame: how large its font draws a
// text, and the rows of a figure as it draws it. A tiny interface each front end implements: the
// desktop with SDL_ttf and the pixels of its figures, the page with its canvas's text metrics and
// its figures' outlines.
#pragma once

#include <string>

#include "look/figure_look.h"
#include "look/figure_rows.h"
#include "look/text_size.h"

namespace squirmaloo {

class FrameMeasure {
 public:
  virtual ~FrameMeasure() = default;

  // The size in pixels of `text` (UTF-8, not empty) drawn at `points`; nothing without a font.
  virtual TextSize Text(const std::string& text, int points) const = 0;
  // The height of an empty line at `points`: the help's gaps.
  virtual int EmptyLine(int points) const = 0;
  // A length of `points` in the pixels the font's points are drawn at, rounded.
  virtual int Pixels(int points) const = 0;
  // The rows of a figure as the front end draws it: the same object every time for a look,
  // kept at least until the frame is painted.
  virtual const FigureRows& Rows(const FigureLook& look) const = 0;
};

}  // namespace squirmaloo
