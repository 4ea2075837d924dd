// The sound mark (look/sound_mark.h) in the canvas's top right corner, as the desktop game draws it.
#pragma once

#include "look/sound_mark.h"

namespace squirmaloo {

// Draws it over the frame, `factor` times its size at 96 dpi, if there is anything to draw.
void DrawSoundMark(const SoundMark& mark, int width, double factor);

}  // namespace squirmaloo
