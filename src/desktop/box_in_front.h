// With no window manager nobody raises or focuses the game-over box: it can end up behind the
// game's window, and keys go to whichever window the pointer is over. The game does it itself:
// it finds the box by its title among the top-level windows, raises it and gives it the keyboard
// focus, so that Return dismisses it, and raises it again whenever the game's window has been
// shown again on top of it. Under a window manager, or on no X11 display, it does nothing.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

namespace squirmaloo {

class BoxInFront {
 public:
  explicit BoxInFront(SDL_Window* game_window);

  // Looks for the box until it is open; the moment it is found, raises and focuses it.
  void Find();
  // Raises the box, once found, over the game's window drawn again.
  void Raise();

 private:
  Display* display_ = nullptr;  // only when the game has to do it
  Window game_ = 0;
  Window box_ = 0;
};

}  // namespace squirmaloo
