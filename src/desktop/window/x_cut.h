// Cutting the game's X connection on purpose, from any thread: a call waiting on a server that
// does not answer fails at once, as if the server had gone, and the game ends through its last
// word (x_errors.h), which then knows the cut was meant and does not say the display was lost.
// Called by the signal deadline's thread; no SDL or Xlib call is made here.
#pragma once

namespace squirmaloo {

// Cuts the connection whose socket `duplicate` is a duplicate of (DuplicateXConnection).
void CutXConnection(int duplicate);

// Whether CutXConnection has been called.
bool XConnectionCutOnPurpose();

}  // namespace squirmaloo
