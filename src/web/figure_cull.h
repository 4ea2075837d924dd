// Which figures of a frame need drawing on the canvas: a figure drawn again later at the same
// place is drawn once (the later), and one lying wholly under the opaque inside of figures
// drawn after it changes no pixel and is left out. So a frame of tens of thousands of piled-up
// parts costs about the figures that show, as on the desktop.
#pragma once

#include <cstdint>
#include <vector>

namespace squirmaloo {

struct PlacedFigure {
  int x = 0;  // device pixels
  int y = 0;
  int w = 0;
  int h = 0;
  bool oval = false;
  std::uint32_t fill = 0;
  std::uint32_t border = 0;
  int gaze = 0;  // a head's eyes: 0 none, 1 North, 2 East, 3 South, 4 West
};

// For figures given in drawing order on a canvas of width x height pixels, whether each is to
// be drawn.
std::vector<bool> FiguresToDraw(const std::vector<PlacedFigure>& figures, int width, int height, int line);

}  // namespace squirmaloo
