// The X resource database that desktops fill for their programs (xrdb, the settings daemons).
#pragma once

#include <optional>

namespace squirmaloo {

// The Xft.dpi resource of the display named by DISPLAY, or nothing when there is no X display,
// no such resource, or it is no number.
std::optional<double> XftDpi();

}  // namespace squirmaloo
