// A text's size in pixels as a front end's font draws it: what the box and the veils are laid
// out around.
#pragma once

namespace squirmaloo {

struct TextSize {
  int w = 0;
  int h = 0;
};

}  // namespace squirmaloo
