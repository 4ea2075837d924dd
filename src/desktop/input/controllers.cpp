/*
 * Turns SDL's controller events into key presses and releases, one event at a time. Key also keeps
 * the table of open controllers, by joystick instance, so each stick's motion is judged against
 * its own state.
 */
#include "desktop/input/controllers.h"

#include "session/key_table.h"

namespace squirmaloo {

Controllers::Controllers() : started_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

Controllers::~Controllers() {
  // After a failed start there is nothing to undo; otherwise the controllers close first, while
  // their subsystem still runs.
  if (!started_) return;
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<Controllers::KeyEvent> Controllers::Key(const SDL_Event& event) {
  if (!started_) return std::nullopt;
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // The event names a device index; everything after it names the joystick's instance.
      if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        // SDL counts the opens of one device, so this close gives back only the second, and the
        // stored controller stays open.
        if (pads_.count(id) != 0) {
          SDL_GameControllerClose(controller);  // already open: SDL told of it twice
        } else {
          pads_[id].controller = controller;
        }
      }
      return std::nullopt;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (const auto found = pads_.find(event.cdevice.which); found != pads_.end()) {
        SDL_GameControllerClose(found->second.controller);
        // The stick's state goes with the entry: a flick cut short by unplugging gives no release.
        pads_.erase(found);
      }
      return std::nullopt;
    case SDL_CONTROLLERBUTTONDOWN:
      // A and Start pressed are Return to the game-over box; released, Start is still Pause.
      if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A || event.cbutton.button == SDL_CONTROLLER_BUTTON_START) {
        return KeyEvent{kKeyReturn, true};
      }
      return std::nullopt;
    case SDL_CONTROLLERBUTTONUP:
      switch (event.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
          return KeyEvent{kKeyLeft, false};
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
          return KeyEvent{kKeyRight, false};
        case SDL_CONTROLLER_BUTTON_START:
          return KeyEvent{kKeyPause, false};
        default:
          return std::nullopt;
      }
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX) return std::nullopt;
      if (const auto found = pads_.find(event.caxis.which); found != pads_.end()) {
        // Only letting go gives a key: a stick held left and thrown straight to the right gives
        // Left at once, and Right when let go there.
        if (const auto released = found->second.stick.Moved(event.caxis.value)) return KeyEvent{*released, false};
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace squirmaloo
