// The game-over box drawn on the page's canvas: the same box as the desktop game's, laid out by
// box/box_layout.h from the sizes the page's font gives its texts, only drawn with canvas calls.
#pragma once

#include <string>

#include "box/box_layout.h"

namespace squirmaloo {

// Draws the box with `text` over the canvas of `width` x `height` device pixels at `factor`
// (the devicePixelRatio) and returns where it lies, for the pointer.
BoxLayout DrawPageBox(const std::string& text, int width, int height, double factor);

}  // namespace squirmaloo
