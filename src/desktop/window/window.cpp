#include "desktop/window/window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <SDL_syswm.h>

#include "desktop/window/compose_table.h"
#include "desktop/window/idle_egl_hint.h"
#include "desktop/window/title_bar_font.h"
#include "desktop/window/wayland_frame.h"
#include "desktop/window/wayland_socket.h"
#include "desktop/window/display_name.h"
#include "desktop/window/x_display.h"
#include "desktop/window/x_errors.h"
#include "desktop/window/x_probe.h"
#include "desktop/window/x_window.h"
#include "playfield/layout.h"
#include "document/one_line.h"

namespace squirmaloo {

namespace {

constexpr std::chrono::milliseconds kCompositorPatience{1000};  // or the X server's

bool Fail(const char* what) {
  std::fprintf(stderr, "squirmaloo: %s: %s\n", what, OneLine(SDL_GetError()).c_str());
  return false;
}

// Asking SDL with no display at all lets the display libraries print their own complaints; the
// player gets one clear line instead.
bool DisplayNamed() {
  return std::getenv("SDL_VIDEODRIVER") != nullptr || std::getenv("DISPLAY") != nullptr ||
         std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// With no display SDL quietly falls back to a driver that shows nothing; unless the player asked
// for such a driver, that is no window at all.
bool HasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  if (std::getenv("SDL_VIDEODRIVER") != nullptr) return true;
  return std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// The desktop matches the window to squirmaloo.desktop by its X11 WM_CLASS and its Wayland
// app_id, whatever the program's file is called. SDL reads these two from the environment only,
// when its video starts. The application name is what sound mixers and idle inhibitors show.
void NameForDesktop() {
  setenv("SDL_VIDEO_X11_WMCLASS", "squirmaloo", 1);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", "squirmaloo", 1);
  SDL_SetHint(SDL_HINT_APP_NAME, "Squirmaloo");
}

// With only DISPLAY named, SDL would try every other driver too, and then say just that there is
// no video device; the player learns which display failed and why instead.
bool XDisplayFails() {
  const char* name = std::getenv("DISPLAY");
  if (name == nullptr || std::getenv("SDL_VIDEODRIVER") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) {
    return false;
  }
  const auto problem = XDisplayProblem(name);
  if (!problem) return false;
  std::fprintf(stderr, "squirmaloo: cannot open a window: cannot open display \"%s\": %s\n",
               ShownDisplayName(name).c_str(), OneLine(*problem).c_str());
  return true;
}

// With only WAYLAND_DISPLAY named, SDL would fall back to the other drivers and then find no
// display; the player learns which socket is missing instead. WAYLAND_SOCKET hands a connection
// over ready made: nothing to look for.
bool WaylandSocketFails() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (std::getenv("WAYLAND_DISPLAY") == nullptr || std::getenv("DISPLAY") != nullptr ||
      std::getenv("WAYLAND_SOCKET") != nullptr || (driver != nullptr && std::strcmp(driver, "wayland") != 0)) {
    return false;
  }
  const auto problem = WaylandSocketProblem();
  if (!problem) return false;
  std::fprintf(stderr, "squirmaloo: cannot open a window: %s\n", OneLine(*problem).c_str());
  return true;
}

// A resolution set too high (GDK_SCALE=10, Xft.dpi: 960) would open a window many times the
// screen's size and hundreds of megabytes of pixels: the scale is cut to what the screen's
// usable area holds, frame and all, and the player told in one line.
PixelScale ScaleFittingTheScreen(PixelScale wanted) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return wanted;
  const PixelScale fitting = ScaleThatFits(wanted, usable.w, usable.h, OuterWidth(kClientWidth),
                                           OuterHeight(kClientHeight));
  if (fitting.twips_per_pixel != wanted.twips_per_pixel) {
    std::fprintf(stderr,
                 "squirmaloo: the window at %.0f dpi would not fit the screen's %dx%d usable area: drawn at %.0f dpi\n",
                 1440 / wanted.twips_per_pixel, usable.w, usable.h, 1440 / fitting.twips_per_pixel);
  }
  return fitting;
}

// Rounded up, so the client gets at least the pixels asked for.
int PointsFor(SDL_Window* window, int pixels) {
  const int per_point = PixelsPerPoint(window);
  return (pixels + per_point - 1) / per_point;
}

// With both a Wayland and an X display named, as GNOME's and KDE's sessions have, SDL 2.26 takes
// X11, where a scaled output gets the game drawn at 1x and enlarged, blurred. Wayland first, then
// X11 should Wayland fail to start; SDL_VIDEODRIVER, when the player sets it, still decides.
void PreferWayland() {
  if (std::getenv("SDL_VIDEODRIVER") == nullptr && std::getenv("WAYLAND_DISPLAY") != nullptr) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland,x11");
  }
}

// The kept size (pixels at 96 dpi) at the screen's scale, in what SDL_CreateWindow counts (points
// on Wayland, where the scale is then 1), no larger than the screen's usable area nor smaller
// than the least size.
void FitKeptSize(const WindowPoints& kept, const PixelScale& scale, int& width, int& height) {
  width = std::max(scale.Edge(kept.width * 15.0), MinClientPixelsWide(scale));
  height = std::max(scale.Edge(kept.height * 15.0), MinClientPixelsHigh(scale));
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    width = std::min(width, std::max(usable.w, MinClientPixelsWide(scale)));
    height = std::min(height, std::max(usable.h, MinClientPixelsHigh(scale)));
  }
}

// SDL may take Wayland where the player's SDL_VIDEODRIVER names it, or names nothing and a
// compositor is named.
bool MayTakeWayland() {
  if (const char* driver = std::getenv("SDL_VIDEODRIVER")) return std::strstr(driver, "wayland") != nullptr;
  return std::getenv("WAYLAND_DISPLAY") != nullptr || std::getenv("WAYLAND_SOCKET") != nullptr;
}

bool NoDisplay() {
  std::fprintf(stderr, "squirmaloo: cannot open a window: no display (is DISPLAY set?)\n");
  return false;
}

}  // namespace

bool OnWayland() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::strcmp(driver, "wayland") == 0;
}

GameWindow::~GameWindow() {
  // Closing the window waits on the compositor or the X server; a stopped or lost one would hold
  // the game's end for ever. The end of the process closes the connection instead.
  if (window != nullptr &&
      (!CompositorAnswers(window, kCompositorPatience) || !XServerAnswers(window, kCompositorPatience))) {
    return;
  }
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  if (window != nullptr) CloseWaylandFrame(window);
  if (window != nullptr) CloseXProbe(window);
  if (window != nullptr) SDL_DestroyWindow(window);
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_Quit();
}

// Rounded up, so the client never holds less than the least size in twips.
int MinClientPixelsWide(const PixelScale& scale) {
  return static_cast<int>(std::ceil(kMinClientWidth / scale.twips_per_pixel));
}
int MinClientPixelsHigh(const PixelScale& scale) {
  return static_cast<int>(std::ceil(kMinClientHeight / scale.twips_per_pixel));
}

int PixelsPerPoint(SDL_Window* window) {
  int points = 0;
  int pixels = 0;
  SDL_GetWindowSize(window, &points, nullptr);
  SDL_GetWindowSizeInPixels(window, &pixels, nullptr);
  return points > 0 ? std::max(1, static_cast<int>(std::lround(double(pixels) / points))) : 1;
}

void ClientPixels(SDL_Window* window, int& width, int& height) {
  SDL_GetWindowSizeInPixels(window, &width, &height);
}

void SetClientPixels(SDL_Window* window, int width, int height) {
  SDL_SetWindowSize(window, PointsFor(window, width), PointsFor(window, height));
}

bool OpenGameWindow(GameWindow& opened, SDL_Surface* icon, std::optional<WindowPoints> kept) {
  const ComposeTableLeftOut no_compose_table;
  // Without this SDL makes a hidden OpenGL context even for the software renderer: more memory,
  // threads and start-up time, and a lost minimum size. On Wayland the frames are handed to the
  // compositor without one (wayland_frame.h).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  NameForDesktop();
  if (!DisplayNamed()) return NoDisplay();
  if (XDisplayFails() || WaylandSocketFails()) return false;
  PreferWayland();
  // Before SDL's video starts, which may load libdecor's plugin, and only where SDL may take
  // Wayland: X11 draws no title bar of the game's.
  if (MayTakeWayland()) GiveTitleBarItsFont();
  if (!StartVideoLettingGoneWindowsPass()) return Fail("cannot open a window");
  if (!HasDisplay()) return NoDisplay();
  // On Wayland the compositor scales for the screen: the window is asked for in points, at its
  // size at 96 dpi, and drawn with as many pixels to the point as the compositor's output has.
  // The X resources and GDK_SCALE are the X11 desktop's way of saying the same.
  const bool wayland = OnWayland();
  opened.scale = wayland ? PixelScale{} : ScaleFittingTheScreen(ScreenScale());
  if (wayland) UseIdleEgl();
  int width = opened.scale.Edge(kClientWidth);
  int height = opened.scale.Edge(kClientHeight);
  if (kept) FitKeptSize(*kept, opened.scale, width, height);
  opened.window = SDL_CreateWindow(kCaption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height,
                                   SDL_WINDOW_RESIZABLE | (wayland ? SDL_WINDOW_ALLOW_HIGHDPI : 0));
  if (opened.window == nullptr) return Fail("cannot open a window");
  EndThroughLastWord(opened.window);
  OpenXProbe(opened.window);
  if (wayland) opened.scale = ScaleForOutput(PixelsPerPoint(opened.window));
  if (const auto x = X11Of(opened.window)) WatchForDestroyedWindow(x->window);
  if (icon != nullptr) SDL_SetWindowIcon(opened.window, icon);
  opened.renderer = wayland ? OpenWaylandFrame(opened.window)
                                : SDL_CreateRenderer(opened.window, -1, SDL_RENDERER_SOFTWARE);
  if (opened.renderer == nullptr) return Fail("cannot draw into the window");
  SDL_SetWindowMinimumSize(opened.window, PointsFor(opened.window, MinClientPixelsWide(opened.scale)),
                           PointsFor(opened.window, MinClientPixelsHigh(opened.scale)));
  return true;
}

}  // namespace squirmaloo
