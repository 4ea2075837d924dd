// Whether the X server keeps up with the game's own connection, asked without ever waiting on
// it for long. SDL's present on X11 ends in XSync, which waits on the server for ever: a stopped
// server froze the game there, its timers, its record and its signals with it. A frame is shown
// only once the server has answered everything asked before it; until then it is skipped.
// The question is a request whose answer Xlib reads without waiting: a property of the game's
// own window appended nothing to, which the server answers with an event.
#pragma once

#include <SDL.h>

#include <chrono>

namespace squirmaloo {

// Hangs the question on `window` when it is on X11 (nothing elsewhere). Called by OpenGameWindow;
// CloseXProbe lets it go before the window is destroyed.
void OpenXProbe(SDL_Window* window);
void CloseXProbe(SDL_Window* window);

// True when the X server has answered everything the game's connection asked of it before this
// call, waiting up to `patience` for that, or when the window is not on X11. Asked again while an
// earlier question is still unanswered, it waits for that one.
bool XServerAnswers(SDL_Window* window, std::chrono::milliseconds patience);

}  // namespace squirmaloo
