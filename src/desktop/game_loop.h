// The game on SDL: opens the window, then runs timers and key releases, one handler at a time,
// drawing the state each handler leaves. Called by main.
#pragma once

#include <string>

#include "desktop/box/message_box.h"
#include "playfield/playfield.h"

namespace squirmaloo {

// Returns the exit status: 0 when the game ended or the window was closed, 1 when no window
// could be opened or `record_path` cannot be written. `show_box` shows the game's message
// boxes; tests pass their own. A `record_path` records the game there (--record).
int RunGame(Playfield field, MessageBoxFunction show_box = ShowMessageBox,
            const std::string& record_path = {});

}  // namespace squirmaloo
