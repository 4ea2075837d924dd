/*
 * Opens a short-lived X connection, takes the resource text that came with it, and looks up one
 * entry as a number.
 */
#include "desktop/window/x_resources.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cstdlib>
#include <cstring>

namespace squirmaloo {

namespace {

// The whole text must be a number, blanks at its end aside: "96 " gives 96, while "96dpi" and an
// empty text give nothing.
std::optional<double> Number(const char* text) {
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text) return std::nullopt;
  while (*end == ' ' || *end == '\t') ++end;
  if (*end != '\0') return std::nullopt;
  return value;
}

}  // namespace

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
        // value.addr points into the database, so it is turned into a number before that is
        // destroyed.
        dpi = Number(value.addr);
      }
      XrmDestroyDatabase(database);
    }
  }
  XCloseDisplay(display);
  return dpi;
}

}  // namespace squirmaloo
