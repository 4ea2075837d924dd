// A place in the shown area, in whole pixels: where a plate or a text is drawn.
#pragma once

namespace squirmaloo {

struct LookRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

}  // namespace squirmaloo
