#include "desktop/box/box_window.h"

#include <X11/Xutil.h>

#include <cstring>

#include "desktop/box/message_box.h"
#include "desktop/window/window_manager.h"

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

bool TitledLikeTheBox(Display* display, Window window) {
  // SDL stores the title in the locale's encoding; the title is plain ASCII in every one.
  XTextProperty name;
  if (XGetWMName(display, window, &name) == 0 || name.value == nullptr) return false;
  const bool same = name.format == 8 && name.nitems == std::strlen(kMessageBoxTitle) &&
                    std::memcmp(name.value, kMessageBoxTitle, name.nitems) == 0;
  XFree(name.value);
  return same;
}

// The viewable window titled like the box, other than the game's own, among the children of
// `parent` and, `depth` levels down, theirs: a window manager puts each window in a frame.
Window FindBox(Display* display, Window parent, Window game, int depth) {
  Window root = 0;
  Window up = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, parent, &root, &up, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned int i = count; i-- > 0 && found == 0;) {
    if (children[i] == game) continue;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) == 0 ||
        attributes.map_state != IsViewable) {
      continue;
    }
    if (TitledLikeTheBox(display, children[i])) {
      found = children[i];
    } else if (depth > 0) {
      found = FindBox(display, children[i], game, depth - 1);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

}  // namespace

BoxWindow::BoxWindow(SDL_Window* game_window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(game_window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  display_ = info.info.x11.display;
  game_ = info.info.x11.window;
  arrange_ = WithoutWindowManager(game_window);
}

void BoxWindow::Find() {
  if (display_ == nullptr || box_ != 0) return;
  const ErrorsIgnored ignored(display_);
  box_ = FindBox(display_, DefaultRootWindow(display_), game_, 1);
  if (box_ == 0) return;
  if (close_) {
    Close();
  } else if (arrange_) {
    XRaiseWindow(display_, box_);
    XSetInputFocus(display_, box_, RevertToPointerRoot, CurrentTime);
  }
}

void BoxWindow::Raise() {
  if (display_ == nullptr || box_ == 0 || !arrange_) return;
  const ErrorsIgnored ignored(display_);
  XRaiseWindow(display_, box_);
}

void BoxWindow::Close() {
  close_ = true;
  if (display_ == nullptr || box_ == 0) return;
  const ErrorsIgnored ignored(display_);
  // What a window manager's close button sends; SDL's box takes it as dismissed.
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = box_;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, box_, False, NoEventMask, &event);
}

}  // namespace squirmaloo
