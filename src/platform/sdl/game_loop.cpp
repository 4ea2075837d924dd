#include "platform/sdl/game_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "form_events.h"
#include "motion/steering.h"
#include "platform/sdl/drawing.h"
#include "platform/sdl/figure.h"
#include "platform/sdl/font.h"
#include "platform/sdl/keys.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/timer_scheduler.h"
#include "playfield/layout.h"

namespace squirmaloo {

namespace {

constexpr int kMinClientPixels[2] = {static_cast<int>(kMinClientWidth) / kTwipsPerPixel,
                                     static_cast<int>(kMinClientHeight) / kTwipsPerPixel};

int Fail(const char* what) {
  std::fprintf(stderr, "squirmaloo: %s: %s\n", what, SDL_GetError());
  return 1;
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

int NoDisplay() {
  std::fprintf(stderr, "squirmaloo: cannot open a window: no display (is DISPLAY set?)\n");
  return 1;
}

struct SdlSession {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~SdlSession() {
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

class GameLoop {
 public:
  GameLoop(Playfield& field, SDL_Window* window, SDL_Renderer* renderer)
      : field_(field), window_(window), platform_(window), drawing_(renderer, FindSansSerifFont()) {
    for (const TimerBinding& binding : kTimers) timers_.push_back(&(field_.*binding.timer));
  }

  void Run() {
    drawing_.Draw(field_);
    platform_.OpenSound();
    scheduler_.Sync(timers_, SDL_GetTicks64());
    while (!quit_ && !platform_.ended()) {
      SDL_Event event;
      while (!quit_ && SDL_PollEvent(&event)) Handle(event);
      if (quit_) break;
      const std::uint64_t now = SDL_GetTicks64();
      if (const auto due = scheduler_.Due(now)) {
        RunTimer(*due);
        continue;
      }
      // Sleep until the next timer or the next input, so a game at rest costs no CPU.
      const auto next = scheduler_.NextDue();
      const int wait = next ? static_cast<int>(std::min<std::uint64_t>(*next - now, 1000)) : 1000;
      if (SDL_WaitEventTimeout(&event, std::max(wait, 1))) Handle(event);
    }
  }

 private:
  void RunTimer(std::size_t index) {
    kTimers[index].handler(field_, platform_);
    if (platform_.ended()) return;
    const std::uint64_t now = SDL_GetTicks64();
    scheduler_.Fired(index, now);
    scheduler_.Sync(timers_, now);
    drawing_.Draw(field_);
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_KEYUP:
        if (event.key.repeat != 0) break;
        Form1_KeyUp(field_, KeyCode(event.key.keysym.sym), ShiftState(event.key.keysym.mod));
        scheduler_.Sync(timers_, SDL_GetTicks64());
        drawing_.Draw(field_);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          Resized(event.window.data1, event.window.data2);
        } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
          drawing_.Draw(field_);
        }
        break;
      default:
        break;
    }
  }

  // Without a window manager nothing enforces the minimum size, so the game does it itself.
  void Resized(int width, int height) {
    const int clamped_width = std::max(width, kMinClientPixels[0]);
    const int clamped_height = std::max(height, kMinClientPixels[1]);
    if (clamped_width != width || clamped_height != height) {
      SDL_SetWindowSize(window_, clamped_width, clamped_height);
    }
    platform_.ClientResized(clamped_width, clamped_height);
    drawing_.Draw(field_);
  }

  Playfield& field_;
  SDL_Window* window_;
  SdlPlatform platform_;
  Drawing drawing_;
  TimerScheduler scheduler_;
  std::vector<const Timer*> timers_;
  bool quit_ = false;
};

}  // namespace

int RunGame(Playfield field) {
  // Without this SDL makes a hidden OpenGL context even for the software renderer: more memory,
  // threads and start-up time, and a lost minimum size.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!DisplayNamed()) return NoDisplay();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("cannot open a window");
  SdlSession session;
  if (!HasDisplay()) return NoDisplay();
  session.window = SDL_CreateWindow(kCaption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(kClientWidth) / kTwipsPerPixel,
                                    static_cast<int>(kClientHeight) / kTwipsPerPixel,
                                    SDL_WINDOW_RESIZABLE);
  if (session.window == nullptr) return Fail("cannot open a window");
  if (SDL_Surface* icon = DrawFigure(Figure::RoundedSquare, 32, 32, kWormPink, kBlack)) {
    SDL_SetWindowIcon(session.window, icon);
    SDL_FreeSurface(icon);
  }
  session.renderer = SDL_CreateRenderer(session.window, -1, SDL_RENDERER_SOFTWARE);
  if (session.renderer == nullptr) return Fail("cannot draw into the window");
  SDL_SetWindowMinimumSize(session.window, kMinClientPixels[0], kMinClientPixels[1]);

  auto loop = std::make_unique<GameLoop>(field, session.window, session.renderer);
  loop->Run();
  return 0;
}

}  // namespace squirmaloo
