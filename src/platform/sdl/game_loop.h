// The game on SDL: opens the window, then runs timers and key releases, one handler at a time,
// drawing the state each handler leaves. Called by main.
#pragma once

#include "playfield/playfield.h"

namespace squirmaloo {

// Returns the exit status: 0 when the game ended or the window was closed, 1 when no window
// could be opened.
int RunGame(Playfield field);

}  // namespace squirmaloo
