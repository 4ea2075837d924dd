// The X display and window behind an SDL window, for the few things the game asks of X itself;
// nothing when the window is not on X11.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <optional>

namespace squirmaloo {

struct XWindowOf {
  Display* display;
  Window window;
};

inline std::optional<XWindowOf> X11Of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return XWindowOf{info.info.x11.display, info.info.x11.window};
}

}  // namespace squirmaloo
