/*
 * Asks the X server for the window's parent and compares it with the root; another video driver or
 * a failed query gives false.
 */
#include "desktop/window/window_manager.h"

#include <SDL_syswm.h>

namespace squirmaloo {

bool WithoutWindowManager(SDL_Window* window) {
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

}  // namespace squirmaloo
