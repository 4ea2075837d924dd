#include "desktop/window/x_errors.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <atomic>

namespace squirmaloo {

namespace {

XErrorHandler previous_handler = nullptr;
// Set and read on whichever thread reads an error from a connection.
std::atomic<unsigned long> watched_window{0};
std::atomic<bool> window_destroyed{false};

int LetGoneWindowPass(Display* display, XErrorEvent* error) {
  const unsigned long watched = watched_window.load();
  if (watched != 0 && error->resourceid == watched &&
      (error->error_code == BadWindow || error->error_code == BadDrawable)) {
    window_destroyed = true;
    return 0;
  }
  if (error->error_code == BadWindow) return 0;
  return previous_handler != nullptr ? previous_handler(display, error) : 0;
}

}  // namespace

bool StartVideoLettingGoneWindowsPass() {
  // Xlib keeps one handler for the whole process, SDL's connections included; setting it needs
  // no display, so it is harmless on Wayland.
  if (previous_handler == nullptr) previous_handler = XSetErrorHandler(LetGoneWindowPass);
  return SDL_Init(SDL_INIT_VIDEO) == 0;
}

void WatchForDestroyedWindow(unsigned long window) { watched_window = window; }

bool WindowDestroyed() { return window_destroyed.load(); }

}  // namespace squirmaloo
