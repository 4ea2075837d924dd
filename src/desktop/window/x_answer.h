// Whether an X server answers at all. Xlib waits for the reply to its first request with no
// time limit, so a server that accepts and never speaks (stuck, or no X server at all) hung the
// start for ever. Called by XDisplayProblem before Xlib opens the display.
#pragma once

#include <chrono>

#include "desktop/window/display_name.h"

namespace squirmaloo {

inline constexpr std::chrono::milliseconds kXServerPatience{5000};

// True when a connection to the display was made, or tried, and no byte of a reply to the
// opening of a connection came within `patience`. False when the server answered anything, or
// no server could be reached at all (Xlib then says why).
bool XServerSilent(const DisplayName& display, std::chrono::milliseconds patience);

}  // namespace squirmaloo
