// The modifiers an X key press was made with, as the X server sends them with it. SDL keeps
// its own state of the modifiers and, when the window loses the focus, lets go of every key it
// holds: a window manager that moves the focus away for a moment, as openbox does while a
// window leaves fullscreen, makes a held Alt look released though it is not, and the Return
// pressed with it, still delivered to the window under the pointer, then comes with no Alt.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace squirmaloo {

// The shift state (1 Shift, 2 Ctrl, 4 Alt) of an X11 key press seen as SDL's window manager
// event; nothing for any other event.
std::optional<std::int16_t> ModifiersOfKeyPress(const SDL_SysWMmsg* message);

}  // namespace squirmaloo
