// The sound mark (look/sound_mark.h) in the window's top right corner, drawn by the frame over
// everything else.
#pragma once

#include <SDL.h>

#include "look/sound_mark.h"

namespace squirmaloo {

// Draws it, if there is anything to draw, `factor` times its size at 96 dpi; call before
// presenting.
void DrawSoundMark(SDL_Renderer* renderer, const SoundMark& mark, int client_width, double factor);

}  // namespace squirmaloo
