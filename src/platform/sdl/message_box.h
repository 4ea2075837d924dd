// The game-over box: modal, one OK button, over the game's window.
#pragma once

#include <string>

#include <SDL.h>

namespace squirmaloo {

// Blocks until the player dismisses the box.
void ShowMessageBox(SDL_Window* window, const std::string& text);

}  // namespace squirmaloo
