// Game controllers, through SDL's game controller API, as a few keys: the d-pad's left and
// right, released, are releases of the Left and Right arrows (37, 39); the left stick flicked
// sideways is too; Start, released, is the Pause key (19); A and Start, pressed, are Return
// pressed, which the game-over box takes. Controllers plugged in while the game
// runs work at once. The game logic sees only the key codes.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>

#include "desktop/input/stick_flick.h"

namespace squirmaloo {

class Controllers {
 public:
  // Starts SDL's game controller support; controllers already plugged in then arrive as
  // added-device events. Without it, no controller does anything.
  Controllers();
  ~Controllers();
  Controllers(const Controllers&) = delete;
  Controllers& operator=(const Controllers&) = delete;

  // The key pressed or released that `event` stands for, if any; opens and closes controllers
  // as they come and go.
  struct KeyEvent {
    std::int16_t key_code = 0;
    bool pressed = false;
  };
  std::optional<KeyEvent> Key(const SDL_Event& event);

 private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    StickFlick stick;
  };
  bool started_ = false;
  std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace squirmaloo
