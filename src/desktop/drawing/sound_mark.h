// The sound mark's shapes (look/sound_mark.h) in the window's top right corner, painted by the
// frame over everything but the box.
#pragma once

#include <SDL.h>

#include "look/sound_mark.h"

namespace squirmaloo {

// Paints them; call before presenting.
void PaintSoundMark(SDL_Renderer* renderer, const SoundMarkShapes& shapes);

}  // namespace squirmaloo
