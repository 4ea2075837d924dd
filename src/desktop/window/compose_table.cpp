#include "desktop/window/compose_table.h"

#include <cstdlib>
#include <cstring>

namespace squirmaloo {

namespace {

constexpr const char* kVariable = "XCOMPOSEFILE";

}  // namespace

bool OnlyX11Named() {
  if (const char* driver = std::getenv("SDL_VIDEODRIVER")) return std::strcmp(driver, "x11") == 0;
  return std::getenv("WAYLAND_DISPLAY") == nullptr && std::getenv("WAYLAND_SOCKET") == nullptr;
}

ComposeTableLeftOut::ComposeTableLeftOut(bool x11_only) : left_out_(x11_only) {
  if (!left_out_) return;
  if (const char* value = std::getenv(kVariable)) before_ = value;
  setenv(kVariable, "/dev/null", 1);
}

ComposeTableLeftOut::~ComposeTableLeftOut() {
  if (!left_out_) return;
  if (before_) {
    setenv(kVariable, before_->c_str(), 1);
  } else {
    unsetenv(kVariable);
  }
}

}  // namespace squirmaloo
