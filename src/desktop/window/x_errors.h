// A request about a window that has just gone fails with BadWindow, and Xlib's default handler
// turns that into exit status 1, even after a clean close. It happens in two races nobody can
// order: SDL's wake-up, sent to the game's window from a second connection while the window is
// destroyed at the end, and the game-over box closing while the game raises it. Such a request
// had nothing left to act on, so BadWindow is let pass.
#pragma once

namespace squirmaloo {

// Installs the handler; every other X error still goes to the handler there was before.
// Called once SDL's X11 video has started.
void LetGoneWindowsPass();

}  // namespace squirmaloo
