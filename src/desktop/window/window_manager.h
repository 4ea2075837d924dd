// Whether a window manager looks after the game's window. On X11 a window manager puts every
// window it manages into a frame of its own; with none, the window hangs straight off the root.
#pragma once

#include <SDL.h>

namespace squirmaloo {

// True only on X11 with the window directly under the root: nobody else places, raises or
// focuses windows there.
bool WithoutWindowManager(SDL_Window* window);

}  // namespace squirmaloo
