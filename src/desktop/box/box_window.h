// The game-over box's own X11 window, as the game's thread sees it while the box's thread waits
// on it. With no window manager nobody raises or focuses the box: it can end up behind the
// game's window, and keys go to whichever window the pointer is over. So there the game does it
// itself: it raises the box, gives it the keyboard focus (so that Return dismisses it) and raises
// it again whenever the game's window has been shown again on top of it. With or without a
// window manager, a quit request while the box is up closes the box as a window manager's close
// button would, so the game ends. On no X11 display it does nothing.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

namespace squirmaloo {

class BoxWindow {
 public:
  explicit BoxWindow(SDL_Window* game_window);

  // Looks for the box until it is on screen; the moment it is found, raises and focuses it when
  // nobody else does, or closes it if asked to already.
  void Find();
  // Raises the box, once found and when nobody else does, over the game's window drawn again.
  void Raise();
  // Closes the box, now or as soon as it is found.
  void Close();

 private:
  Display* display_ = nullptr;  // on X11 only
  bool arrange_ = false;        // raise and focus: only with no window manager
  bool close_ = false;
  Window game_ = 0;
  Window box_ = 0;
};

}  // namespace squirmaloo
