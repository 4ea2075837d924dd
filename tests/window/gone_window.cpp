// gone-window send|raise|free-pixmap: SDL's video started as the game starts it, then one
// request on a connection of its own, once while SDL runs and once after SDL has quit (SDL puts
// back the handler it found, and reads its second connection's last errors only then). "send"
// sends an event to a window that is gone, as SDL's wake-up can at the game's end; "raise"
// raises it, another request about it: the program goes on and exits 0.
// "free-pixmap" frees a pixmap that never was: any other error still ends the program as before.
#include <SDL.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <string>

#include "desktop/window/x_errors.h"

namespace {

void RequestAboutAGoneWindow(const std::string& what) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return;
  const Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
  XDestroyWindow(display, gone);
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
  // The error is read here, as it is when a connection is closed with it still pending.
  XCloseDisplay(display);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  if (!squirmaloo::StartVideoLettingGoneWindowsPass()) return 3;
  RequestAboutAGoneWindow(argv[1]);
  std::puts("went on while SDL ran");
  SDL_Quit();
  RequestAboutAGoneWindow(argv[1]);
  std::puts("went on after SDL quit");
  return 0;
}
