// A frame of the game on the page's canvas, the picture the desktop game draws in its window:
// the background, food, then parts, the counters, the hidden strip's marks, the pause or help veil,
// the sound's mark and the game-over box. Sizes follow the page's devicePixelRatio, so it is sharp at any zoom.
#pragma once

#include <optional>
#include <string>

#include "box/box_layout.h"
#include "look/veils.h"
#include "playfield/playfield.h"
#include "web/sound_mark.h"

namespace squirmaloo {

struct CanvasView {
  int width = 0;  // device pixels
  int height = 0;
  double device_pixel_ratio = 1;

  double TwipsPerPixel() const { return 15 / device_pixel_ratio; }
};

// Returns where the game-over box lies, when `box_text` puts it up.
std::optional<BoxLayout> DrawFrame(const Playfield& field, const CanvasView& view, Veil veil,
                                   const SoundMark& sound, const std::optional<std::string>& box_text);

}  // namespace squirmaloo
