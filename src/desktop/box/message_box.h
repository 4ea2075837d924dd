// The game-over box: modal, one OK button, over the game's window.
#pragma once

#include <functional>
#include <string>

#include <SDL.h>

namespace squirmaloo {

// The title of the game's box, by which the game finds the box's window.
constexpr const char* kMessageBoxTitle = "Squirmaloo";

// Shows a box over `window` and blocks until the player dismisses it.
using MessageBoxFunction = std::function<void(SDL_Window* window, const std::string& text)>;

// The game's own box: SDL's simple message box, titled "Squirmaloo".
void ShowMessageBox(SDL_Window* window, const std::string& text);

}  // namespace squirmaloo
