// The window's own minimise button on Wayland. The compositor says nothing when it minimises a
// window, but the game's title bar is drawn by libdecor's plugin, which asks for it through
// libdecor_frame_set_minimized: the game defines that function itself (exported from the
// program, so the plugin's call comes here first), hears of the request and passes it on.
#pragma once

namespace squirmaloo {

// Whether the decorations asked to minimise the window since the last call.
bool TakeMinimiseRequest();

}  // namespace squirmaloo
