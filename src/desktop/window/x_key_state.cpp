/*
 * Translates the modifier bits carried by the X event itself, so SDL's own key state plays no
 * part.
 */
#include "desktop/window/x_key_state.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace squirmaloo {

std::optional<std::int16_t> ModifiersOfKeyPress(const SDL_SysWMmsg* message) {
  if (message == nullptr || message->subsystem != SDL_SYSWM_X11 || message->msg.x11.event.type != KeyPress) {
    return std::nullopt;
  }
  const unsigned int state = message->msg.x11.event.xkey.state;
  std::int16_t shift = 0;
  // Bits combine: Ctrl with Alt gives 2 | 4 = 6; Caps Lock is dropped.
  if ((state & ShiftMask) != 0) shift |= 1;
  if ((state & ControlMask) != 0) shift |= 2;
  if ((state & Mod1Mask) != 0) shift |= 4;
  return shift;
}

}  // namespace squirmaloo
