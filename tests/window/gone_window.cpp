// gone-window send|raise|free-pixmap: the X error handler the game installs, after SDL has
// started. "send" sends an event to a window that is gone, as SDL's wake-up can at the game's
// end; "raise" raises it, as the game does to the game-over box: the program goes on and exits 0.
// "free-pixmap" frees a pixmap that never was: any other error still ends the program as before.
#include <SDL.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <string>

#include "desktop/window/x_errors.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 3;
  squirmaloo::LetGoneWindowsPass();
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 3;
  const Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
  XDestroyWindow(display, gone);
  const std::string what = argv[1];
  if (what == "send") {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = gone;
    event.xclient.format = 32;
    XSendEvent(display, gone, False, NoEventMask, &event);
  } else if (what == "raise") {
    XRaiseWindow(display, gone);
  } else {
    XFreePixmap(display, gone);
  }
  XSync(display, False);
  XCloseDisplay(display);
  SDL_Quit();
  std::puts("went on");
  return 0;
}
