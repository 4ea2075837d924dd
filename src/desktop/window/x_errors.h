// A request about a window that has just gone fails with BadWindow, and Xlib's default handler
// turns that into exit status 1, even after a clean close. It happens in a race nobody can
// order: SDL's wake-up, sent to the game's window from a second connection while the window is
// destroyed at the end. Such a request had nothing left to act on, so BadWindow is let pass. A
// window destroyed by another program is no such race: it is told apart, and the game ends.
#pragma once

namespace squirmaloo {

// SDL_Init(SDL_INIT_VIDEO), with BadWindow let pass from before SDL starts until the program
// ends; every other X error still goes to Xlib's default handler. The order matters: when SDL
// quits it puts back the handler it found at its start, and only then closes its second
// connection, where a late BadWindow of its wake-up is read.
bool StartVideoLettingGoneWindowsPass();

// From now on an error about `window` that says it is gone (BadWindow, BadDrawable: a drawing
// into it) means it was destroyed from outside, as xdotool windowclose does, rather than closed:
// nothing is printed, and WindowDestroyed says so, for the game to end in a line of its own.
void WatchForDestroyedWindow(unsigned long window);
bool WindowDestroyed();

}  // namespace squirmaloo
