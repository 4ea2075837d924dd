#include "desktop/box/message_box.h"

#include <cstdio>

#include "desktop/window/window.h"
#include "desktop/window/window_manager.h"
#include "desktop/box/zenity_box.h"

namespace squirmaloo {

// SDL's X11 box centres itself on its parent by adding the parent's position relative to its
// X parent to the parent's place on the screen. Inside a window manager's frame that position
// is the small offset within the frame, which is right; with no frame (no window manager) it is
// the whole screen position, counted twice. There the box is better left to centre on the
// screen, where the game window starts.
void ShowMessageBox(SDL_Window* window, const std::string& text) {
  if (OnWayland() && ShowZenityBox(kMessageBoxTitle, text)) return;
  // Without zenity, SDL's X11 box still shows on XWayland, but only for a box with no parent.
  SDL_Window* parent = OnWayland() || WithoutWindowManager(window) ? nullptr : window;
  if (SDL_ShowSimpleMessageBox(0, kMessageBoxTitle, text.c_str(), parent) != 0) {
    std::fprintf(stderr, "squirmaloo: cannot show the message box (%s): %s\n", SDL_GetError(),
                 text.c_str());
  }
}

}  // namespace squirmaloo
