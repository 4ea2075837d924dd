// The game-over box (look/frame.h's FrameBox) painted into the window: an opaque panel with the
// message and an OK button, its words in the counters' typeface at the screen's resolution, so it
// is as sharp and as large as the rest of the game at every scale. Painted last, over the picture
// the game ended with.
#pragma once

#include <SDL.h>

#include "desktop/drawing/word_textures.h"
#include "look/frame.h"

namespace squirmaloo {

void PaintBox(SDL_Renderer* renderer, const FrameBox& box, WordTextures& words);

}  // namespace squirmaloo
