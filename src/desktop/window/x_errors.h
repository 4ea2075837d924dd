// The X display's errors. A request about a window that has just gone fails with BadWindow, and
// Xlib's default handler turns that into exit status 1, even after a clean close. It happens in a
// race nobody can order: SDL's wake-up, sent to the game's window from a second connection while
// the window is destroyed at the end. Such a request had nothing left to act on, so BadWindow is
// let pass. A window destroyed by another program is no such race: it is told apart, and the
// game ends.
// A connection that breaks (the server died, or the connection was cut) is an I/O error, which
// Xlib's own handler answers with "X connection to :N broken" and exit(1) at once, before the game
// could write its record. The game's handler runs the game's last word instead.
#pragma once

#include <SDL.h>

#include <functional>

namespace squirmaloo {

// SDL_Init(SDL_INIT_VIDEO), with BadWindow let pass from before SDL starts until the program
// ends; every other X error still goes to Xlib's default handler. The order matters: when SDL
// quits it puts back the handler it found at its start, and only then closes its second
// connection, where a late BadWindow of its wake-up is read. Once SDL runs, a broken connection
// ends the program through XConnectionLastWord.
bool StartVideoLettingGoneWindowsPass();

// Makes the window's own X connection end through the last word too should another I/O error
// handler, one that returns, be set after SDL's start: libX11 1.7 and later then call the
// connection's own exit handler (elsewhere this does nothing). Called by OpenGameWindow.
void EndThroughLastWord(SDL_Window* window);

// A duplicate of the window's X connection (its socket), or -1 when it is not on X11: the caller
// owns it, and with it can cut the connection from any thread (x_cut.h).
int DuplicateXConnection(SDL_Window* window);

// For as long as it lives, a broken X connection runs `last_word` (on the thread that started
// the video; another thread that finds the connection broken waits for that one), then says in
// one line that the display was lost and exits with the status `last_word` returned, or 1 if
// greater; without one the exit is 1 after the line. A connection cut on purpose (x_cut.h) exits
// with the status `last_word` returned, without the line.
class XConnectionLastWord {
 public:
  explicit XConnectionLastWord(std::function<int()> last_word);
  ~XConnectionLastWord();
  XConnectionLastWord(const XConnectionLastWord&) = delete;
  XConnectionLastWord& operator=(const XConnectionLastWord&) = delete;
};

// From now on an error about `window` that says it is gone (BadWindow, BadDrawable: a drawing
// into it) means it was destroyed from outside, as xdotool windowclose does, rather than closed:
// nothing is printed, and WindowDestroyed says so, for the game to end in a line of its own.
void WatchForDestroyedWindow(unsigned long window);
bool WindowDestroyed();

}  // namespace squirmaloo
