// The Compose table is left out only while the window opens, and only for an X11 window:
// XCOMPOSEFILE comes back as it was, set or not, for the programs the game starts.
#include "desktop/window/compose_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace squirmaloo {
namespace {

TEST(ComposeTable, LeftOutWhileTheWindowOpensThenAsItWas) {
  for (const char* before : {static_cast<const char*>(nullptr), "/home/player/.XCompose"}) {
    if (before != nullptr) {
      setenv("XCOMPOSEFILE", before, 1);
    } else {
      unsetenv("XCOMPOSEFILE");
    }
    {
      const ComposeTableLeftOut left_out(true);
      ASSERT_NE(std::getenv("XCOMPOSEFILE"), nullptr);
      EXPECT_EQ(std::string(std::getenv("XCOMPOSEFILE")), "/dev/null");
    }
    {
      // Where the window may be a Wayland one the variable is not touched.
      const ComposeTableLeftOut kept(false);
      const char* during = std::getenv("XCOMPOSEFILE");
      EXPECT_EQ(during == nullptr, before == nullptr);
      if (during != nullptr && before != nullptr) {
        EXPECT_EQ(std::string(during), before);
      }
    }
    const char* after = std::getenv("XCOMPOSEFILE");
    if (before == nullptr) {
      EXPECT_EQ(after, nullptr);
    } else {
      ASSERT_NE(after, nullptr);
      EXPECT_EQ(std::string(after), before);
    }
  }
  unsetenv("XCOMPOSEFILE");
}

TEST(ComposeTable, OnlyAnX11WindowLeavesItOut) {
  struct Case {
    const char* driver;
    const char* wayland_display;
    bool x11_only;
  };
  for (const Case& c : {Case{nullptr, nullptr, true}, Case{nullptr, "wayland-0", false},
                        Case{"x11", "wayland-0", true}, Case{"wayland", nullptr, false}}) {
    auto set = [](const char* name, const char* value) {
      if (value != nullptr) {
        setenv(name, value, 1);
      } else {
        unsetenv(name);
      }
    };
    set("SDL_VIDEODRIVER", c.driver);
    set("WAYLAND_DISPLAY", c.wayland_display);
    unsetenv("WAYLAND_SOCKET");
    EXPECT_EQ(OnlyX11Named(), c.x11_only)
        << (c.driver ? c.driver : "no driver") << ", " << (c.wayland_display ? c.wayland_display : "no socket");
  }
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("WAYLAND_DISPLAY");
}

}  // namespace
}  // namespace squirmaloo
