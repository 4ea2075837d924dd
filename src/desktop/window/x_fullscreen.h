// Whether the window manager holds the game's window fullscreen, as its _NET_WM_STATE says. A
// window manager can take a window in or out of fullscreen by its own means (a pager, a key of
// its own, a request that crossed another), and SDL 2.26 on X11 does not learn of it: its own
// idea of the window then lags one toggle behind, and a key that toggles fullscreen seems
// ignored once.
#pragma once

#include <SDL.h>

#include <optional>

namespace squirmaloo {

// What the window manager says, or nothing when the window is not on X11.
std::optional<bool> WindowManagerSaysFullscreen(SDL_Window* window);

}  // namespace squirmaloo
