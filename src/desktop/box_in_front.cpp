#include "desktop/box_in_front.h"

#include <X11/Xutil.h>

#include <cstring>

#include "desktop/message_box.h"
#include "desktop/window_manager.h"

namespace squirmaloo {

namespace {

int IgnoreError(Display*, XErrorEvent*) { return 0; }

// The box can close at any moment, and Xlib's own handler ends the program on a request about a
// window that has gone; for the requests made here such an error is simply no box.
class ErrorsIgnored {
 public:
  explicit ErrorsIgnored(Display* display)
      : display_(display), previous_(XSetErrorHandler(IgnoreError)) {}
  ~ErrorsIgnored() {
    XSync(display_, False);
    XSetErrorHandler(previous_);
  }
  ErrorsIgnored(const ErrorsIgnored&) = delete;
  ErrorsIgnored& operator=(const ErrorsIgnored&) = delete;

 private:
  Display* display_;
  XErrorHandler previous_;
};

// The viewable top-level window titled like the box, other than the game's own.
Window FindBox(Display* display, Window game) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
    return 0;
  }
  Window found = 0;
  for (unsigned int i = count; i-- > 0 && found == 0;) {
    if (children[i] == game) continue;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) == 0 ||
        attributes.map_state != IsViewable) {
      continue;
    }
    // SDL stores the title in the locale's encoding; the title is plain ASCII in every one.
    XTextProperty name;
    if (XGetWMName(display, children[i], &name) != 0 && name.value != nullptr) {
      if (name.format == 8 && name.nitems == std::strlen(kMessageBoxTitle) &&
          std::memcmp(name.value, kMessageBoxTitle, name.nitems) == 0) {
        found = children[i];
      }
      XFree(name.value);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

}  // namespace

BoxInFront::BoxInFront(SDL_Window* game_window) {
  if (!WithoutWindowManager(game_window)) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(game_window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  display_ = info.info.x11.display;
  game_ = info.info.x11.window;
}

void BoxInFront::Find() {
  if (display_ == nullptr || box_ != 0) return;
  const ErrorsIgnored ignored(display_);
  box_ = FindBox(display_, game_);
  if (box_ == 0) return;
  XRaiseWindow(display_, box_);
  XSetInputFocus(display_, box_, RevertToPointerRoot, CurrentTime);
}

void BoxInFront::Raise() {
  if (display_ == nullptr || box_ == 0) return;
  const ErrorsIgnored ignored(display_);
  XRaiseWindow(display_, box_);
}

}  // namespace squirmaloo
