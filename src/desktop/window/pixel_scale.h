// How many twips one pixel of the screen is. The game logic works in twips only; the desktop
// converts with this one value, chosen once at start-up from the screen's resolution, so a
// high-resolution screen shows everything larger and still sharp.
#pragma once

#include <optional>

#include "look/pixel_edge.h"

namespace squirmaloo {

struct PixelScale {
  double twips_per_pixel = 15;  // 1440 twips an inch at 96 dots an inch

  // How much larger than at 96 dpi everything is drawn.
  double Factor() const { return 15 / twips_per_pixel; }
  // The pixel edge nearest a twip coordinate (look/pixel_edge.h).
  int Edge(double twips) const { return PixelEdge(twips, twips_per_pixel); }
  double Twips(int pixels) const { return pixels * twips_per_pixel; }
};

// The screen's dots per inch from what desktops set: `xft_dpi` (the Xft.dpi resource, if any),
// else 96 times `gdk_scale` (the GDK_SCALE variable), else 96. Values that are no sensible
// resolution are passed over.
double ChooseDpi(std::optional<double> xft_dpi, const char* gdk_scale);

PixelScale ScaleForDpi(double dpi);

// The scale itself when a window of `outer_twips_wide` by `outer_twips_high` (frame included)
// fits an area of `usable_wide` by `usable_high` pixels at it; otherwise the largest whole dpi
// at which it fits, never below 96 dpi (a screen too small for even that is left to the window
// manager).
PixelScale ScaleThatFits(PixelScale wanted, int usable_wide, int usable_high, double outer_twips_wide,
                         double outer_twips_high);

// A Wayland output's scale: so many pixels to the point of a 96-dpi screen.
PixelScale ScaleForOutput(int pixels_per_point);

// Reads Xft.dpi from the X display's resource database and GDK_SCALE from the environment.
PixelScale ScreenScale();

}  // namespace squirmaloo
