/*
 * Sorts one SDL event into what it means for the open box, keeping no state between calls. Presses
 * and releases of the pointer are reported without looking at where they fall, so the caller must
 * test their position against the button. Whatever is not recognised becomes kNothing.
 */
#include "desktop/box/box_input.h"

namespace squirmaloo {

namespace {

bool DismissKey(SDL_Keycode key) {
  return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE || key == SDLK_ESCAPE;
}

bool DismissButton(Uint8 button) {
  return button == SDL_CONTROLLER_BUTTON_A || button == SDL_CONTROLLER_BUTTON_START;
}

}  // namespace

BoxInput ReadBoxInput(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return BoxInput::kDismiss;
    case SDL_KEYDOWN:
      // Repeats are ignored, so a key still held down from before the box opened does not dismiss
      // it.
      return event.key.repeat == 0 && DismissKey(event.key.keysym.sym) ? BoxInput::kDismiss
                                                                         : BoxInput::kNothing;
    case SDL_CONTROLLERBUTTONDOWN:
      return DismissButton(event.cbutton.button) ? BoxInput::kDismiss : BoxInput::kNothing;
    case SDL_MOUSEBUTTONDOWN:
      return event.button.button == SDL_BUTTON_LEFT ? BoxInput::kPress : BoxInput::kNothing;
    case SDL_MOUSEBUTTONUP:
      return event.button.button == SDL_BUTTON_LEFT ? BoxInput::kRelease : BoxInput::kNothing;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        // SDL sends this for size changes made by the program as well as by the user.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          return BoxInput::kResized;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          return BoxInput::kRedraw;
        default:
          return BoxInput::kNothing;
      }
    default:
      return BoxInput::kNothing;
  }
}

}  // namespace squirmaloo
