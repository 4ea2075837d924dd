// The game-over box on Wayland, where SDL's own box needs zenity: zenity started by the game
// itself, so that it cannot outlive the game (killed or ended) and a quit request still ends the
// game while the box is up.
#pragma once

#include <string>

namespace squirmaloo {

// Shows `text` in a zenity box titled `title` with one OK button, and waits until the player
// dismisses it or SDL is asked to quit (SIGTERM, the window closed); then the box is gone.
// Returns false, showing nothing, when zenity cannot be started.
bool ShowZenityBox(const std::string& title, const std::string& text);

}  // namespace squirmaloo
