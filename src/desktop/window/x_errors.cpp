#include "desktop/window/x_errors.h"

#include <SDL.h>
#include <X11/Xlib.h>

namespace squirmaloo {

namespace {

XErrorHandler previous_handler = nullptr;

int LetGoneWindowPass(Display* display, XErrorEvent* error) {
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

}  // namespace squirmaloo
