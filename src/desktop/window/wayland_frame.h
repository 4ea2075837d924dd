// Presenting on Wayland without OpenGL. SDL's Wayland driver has no window framebuffer of its
// own, so its software renderer cannot present there; SDL's only other way is a GL context,
// which on software GL costs some 40 MB more at its peak and thirty more threads. Instead the
// software renderer draws into a render target the size of the window, and each frame is
// copied into a shared-memory buffer attached to the window's Wayland surface.
#pragma once

#include <SDL.h>

#include <chrono>

namespace squirmaloo {

// Makes a software renderer for `window` whose frames PresentFrame hands to the compositor.
// Returns nullptr (SDL_GetError says why) if Wayland's shared memory cannot be had. The frame's
// state hangs on the window; CloseWaylandFrame releases it once the renderer is destroyed.
SDL_Renderer* OpenWaylandFrame(SDL_Window* window);
void CloseWaylandFrame(SDL_Window* window);

// True when the compositor answers a round trip within `patience` (or the window is not on
// Wayland). SDL's own round trips wait for ever, closing a window among them.
bool CompositorAnswers(SDL_Window* window, std::chrono::milliseconds patience);

// True when the window's connection to the compositor has failed: it died or cut the game off.
// SDL then only asks the game to quit, as if the player had closed the window.
bool CompositorLost(SDL_Window* window);

// Shows what the window's renderer has drawn since the last call: on Wayland the frame is
// committed to the surface, elsewhere SDL_RenderPresent has already shown it.
void PresentFrame(SDL_Window* window);

// Whether the window is out of sight on Wayland, as far as the game can know: the decorations
// asked to minimise it and the compositor has shown no frame since, or it answers and still
// calls back for no frame of the window's for a second. Neither sends word of a minimised
// window; false elsewhere.
bool WaylandOutOfSight(SDL_Window* window);
// Whether a frame's callback is awaited, to be looked for soon.
bool WaylandFrameAwaited(SDL_Window* window);

}  // namespace squirmaloo
