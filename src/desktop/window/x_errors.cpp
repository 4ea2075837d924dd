#include "desktop/window/x_errors.h"

#include <X11/Xlib.h>

namespace squirmaloo {

namespace {

XErrorHandler previous_handler = nullptr;

int LetGoneWindowPass(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow) return 0;
  return previous_handler != nullptr ? previous_handler(display, error) : 0;
}

}  // namespace

void LetGoneWindowsPass() {
  if (previous_handler != nullptr) return;
  previous_handler = XSetErrorHandler(LetGoneWindowPass);
}

}  // namespace squirmaloo
