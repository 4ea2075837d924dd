#include "desktop/window/pixel_scale.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace squirmaloo {

namespace {

std::optional<double> Number(const char* text) {
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text) return std::nullopt;
  while (*end == ' ' || *end == '\t') ++end;
  if (*end != '\0') return std::nullopt;
  return value;
}

// The Xft.dpi resource that desktops set in the X resource database (xrdb, the settings
// daemons) for the display named by DISPLAY, or nothing when there is no X display, no such
// resource, or it is no number.
std::optional<double> XftDpi() {
  if (std::getenv("DISPLAY") == nullptr) return std::nullopt;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return std::nullopt;
  std::optional<double> dpi;
  // The string belongs to the display; it is what the server held when the display was opened.
  if (const char* resources = XResourceManagerString(display)) {
    XrmInitialize();
    if (XrmDatabase database = XrmGetStringDatabase(resources)) {
      char* type = nullptr;
      XrmValue value{};
      if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) != 0 &&
          value.addr != nullptr && type != nullptr && std::strcmp(type, "String") == 0) {
        dpi = Number(value.addr);
      }
      XrmDestroyDatabase(database);
    }
  }
  XCloseDisplay(display);
  return dpi;
}

constexpr double kBaseDpi = 96;
// Beyond these a value is a typing slip, not a screen: the game would not fit or not be seen.
constexpr double kLeastDpi = 48;
constexpr double kMostDpi = 960;

bool Sensible(double dpi) { return std::isfinite(dpi) && dpi >= kLeastDpi && dpi <= kMostDpi; }

}  // namespace

double ChooseDpi(std::optional<double> xft_dpi, const char* gdk_scale) {
  if (xft_dpi && Sensible(*xft_dpi)) return *xft_dpi;
  if (gdk_scale != nullptr && *gdk_scale != '\0') {
    char* end = nullptr;
    const long factor = std::strtol(gdk_scale, &end, 10);
    if (*end == '\0' && factor >= 1 && Sensible(kBaseDpi * static_cast<double>(factor))) {
      return kBaseDpi * static_cast<double>(factor);
    }
  }
  return kBaseDpi;
}

PixelScale ScaleForDpi(double dpi) { return PixelScale{1440 / dpi}; }

PixelScale ScaleThatFits(PixelScale wanted, int usable_wide, int usable_high, double outer_twips_wide,
                         double outer_twips_high) {
  if (usable_wide < 1 || usable_high < 1) return wanted;
  const double fitting_dpi =
      std::floor(1440 * std::min(usable_wide / outer_twips_wide, usable_high / outer_twips_high));
  const double dpi = std::max(kBaseDpi, fitting_dpi);
  return 1440 / dpi > wanted.twips_per_pixel ? ScaleForDpi(dpi) : wanted;
}

PixelScale ScaleForOutput(int pixels_per_point) { return ScaleForDpi(kBaseDpi * pixels_per_point); }

PixelScale ScreenScale() { return ScaleForDpi(ChooseDpi(XftDpi(), std::getenv("GDK_SCALE"))); }

}  // namespace squirmaloo
