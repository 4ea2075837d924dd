#include "desktop/message_box.h"

#include <SDL_syswm.h>

#include <cstdio>

#include "desktop/window.h"
#include "desktop/zenity_box.h"

namespace squirmaloo {

namespace {

// SDL's X11 box centres itself on its parent by adding the parent's position relative to its
// X parent to the parent's place on the screen. Inside a window manager's frame that position
// is the small offset within the frame, which is right; with no frame (no window manager) it is
// the whole screen position, counted twice. There the box is better left to centre on the
// screen, where the game window starts.
bool CentresWrongOnParent(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(info.info.x11.display, info.info.x11.window, &root, &parent, &children, &count) == 0) {
    return false;
  }
  if (children != nullptr) XFree(children);
  return parent == root;
}

}  // namespace

void ShowMessageBox(SDL_Window* window, const std::string& text) {
  if (OnWayland() && ShowZenityBox("Squirmaloo", text)) return;
  // Without zenity, SDL's X11 box still shows on XWayland, but only for a box with no parent.
  SDL_Window* parent = OnWayland() || CentresWrongOnParent(window) ? nullptr : window;
  if (SDL_ShowSimpleMessageBox(0, "Squirmaloo", text.c_str(), parent) != 0) {
    std::fprintf(stderr, "squirmaloo: cannot show the message box (%s): %s\n", SDL_GetError(),
                 text.c_str());
  }
}

}  // namespace squirmaloo
