/*
 * Fetches the window's _NET_WM_STATE atom list afresh on each call and searches it for the
 * fullscreen atom.
 */
#include "desktop/window/x_fullscreen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "desktop/window/x_window.h"

namespace squirmaloo {

std::optional<bool> WindowManagerSaysFullscreen(SDL_Window* window) {
  const auto x = X11Of(window);
  if (!x) return std::nullopt;
  Display* display = x->display;
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  bool held = false;
  if (XGetWindowProperty(display, x->window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &left,
                         &data) == Success &&
      data != nullptr) {
    // Xlib hands format 32 items over as C longs, the size of Atom, so the cast holds on 64-bit
    // too. A missing property comes back as type None and counts as not fullscreen.
    if (type == XA_ATOM && format == 32) {
      const auto* atoms = reinterpret_cast<const Atom*>(data);
      for (unsigned long i = 0; i < count; ++i) held = held || atoms[i] == fullscreen;
    }
    XFree(data);
  }
  return held;
}

}  // namespace squirmaloo
