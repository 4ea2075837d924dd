// The game on SDL: opens the window, then runs timers and key releases, one handler at a time,
// drawing the state each handler leaves. Called by main.
#pragma once

#include "desktop/message_box.h"
#include "playfield/playfield.h"

namespace squirmaloo {

// Returns the exit status: 0 when the game ended or the window was closed, 1 when no window
// could be opened. `show_box` shows the game's message boxes; tests pass their own.
int RunGame(Playfield field, MessageBoxFunction show_box = ShowMessageBox);

}  // namespace squirmaloo
