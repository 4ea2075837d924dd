// A place in the shown area, in whole pixels: where a plate, a button or a text is drawn.
#pragma once

namespace squirmaloo {

struct LookRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  bool operator==(const LookRect&) const = default;
};

}  // namespace squirmaloo
