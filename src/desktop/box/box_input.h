// What an SDL event means while the game-over box is up. The box is modal: nothing but these
// reaches anything, and nothing at all reaches the game logic.
#pragma once

#include <SDL.h>

namespace squirmaloo {

enum class BoxInput {
  kNothing,   // dropped: key releases, other keys, motion, the rest
  kDismiss,   // Return, keypad Enter, Space, Escape; a controller's A or Start; a quit request
  kPress,     // the pointer's primary button pressed, at the event's x, y
  kRelease,   // and released
  kRedraw,    // the window needs its picture again: shown, exposed, restored
  kResized,   // the client area changed size (or moved to an output of another scale)
};

// Keys and buttons count when pressed, so a release left over from the game dismisses nothing.
BoxInput ReadBoxInput(const SDL_Event& event);

}  // namespace squirmaloo
