// The game-over box, with the game's window kept drawn behind it. The box blocks the handler
// that shows it, so no other handler runs and no key reaches the game until it is dismissed;
// meanwhile the window is drawn again (the last picture) whenever it has been hidden or
// exposed, and, with no window manager, the box is kept in front and given the keyboard focus.
// A quit request while it is up closes it, as zenity's box does on Wayland.
#pragma once

#include <functional>
#include <string>

#include <SDL.h>

#include "desktop/box/message_box.h"

namespace squirmaloo {

// Shows the box through `show_box` and returns once it is dismissed. On X11 the box has a thread
// of its own, `redraw` draws the game's window, a quit closes the box, and every other event
// meanwhile is dropped.
void ShowBoxWhileDrawn(SDL_Window* window, const std::string& text, const MessageBoxFunction& show_box,
                       const std::function<void()>& redraw);

}  // namespace squirmaloo
