// SIGINT and SIGTERM end the game the way closing its window does, so a recorded game is
// written to its end. The handler only raises a flag; the event loop looks at it.
#pragma once

namespace squirmaloo {

// Called by RunGame before SDL starts, so SDL leaves the two signals to us. A second signal
// of the same kind ends the program at once, for a game held up in its message box.
void CatchStopSignals();

// True once SIGINT or SIGTERM has arrived.
bool StopRequested();

}  // namespace squirmaloo
