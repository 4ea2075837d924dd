#include "desktop/game_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "form_events.h"
#include "box/box_layout.h"
#include "desktop/box/box_input.h"
#include "desktop/input/controllers.h"
#include "desktop/drawing/drawing.h"
#include "desktop/drawing/font.h"
#include "desktop/input/keys.h"
#include "desktop/input/pause.h"
#include "desktop/hang_up.h"
#include "desktop/record/recorder.h"
#include "desktop/sdl_platform.h"
#include "desktop/window/wayland_frame.h"
#include "desktop/window/wayland_socket.h"
#include "desktop/window/window.h"
#include "document/one_line.h"
#include "platform/timer_scheduler.h"
#include "playfield/layout.h"

namespace squirmaloo {

namespace {

class GameLoop {
 public:
  GameLoop(Playfield& field, SDL_Window* window, SDL_Renderer* renderer, PixelScale scale,
           BoxShown box_shown, Recorder& recorder)
      : field_(field),
        window_(window),
        renderer_(renderer),
        font_path_(FindSansSerifFont()),
        scale_(scale),
        platform_(window, scale, [this](const std::string& text) { ShowBox(text); }),
        recorder_(recorder),
        box_shown_(std::move(box_shown)) {
    drawing_.emplace(renderer_, font_path_, scale_);
    for (const TimerBinding& binding : kTimers) timers_.push_back(&(field_.*binding.timer));
    recorder_.WindowSize(platform_.WindowWidth(), platform_.WindowHeight());
  }

  void Run() {
    Draw();
    platform_.OpenSound();
    controllers_.emplace();
    scheduler_.Sync(timers_, SDL_GetTicks64());
    while (!quit_ && !platform_.ended()) {
      SDL_Event event;
      while (!quit_ && SDL_PollEvent(&event)) Handle(event);
      if (quit_) break;
      const std::uint64_t now = SDL_GetTicks64();
      recorder_.SaveIfDue(now, field_);
      if (const auto due = scheduler_.Due(now)) {
        RunTimer(*due);
        continue;
      }
      // Sleep until the next timer, the next write of the record or the next input, so a game
      // at rest costs no CPU.
      std::uint64_t until = now + 1000;
      if (const auto next = scheduler_.NextDue()) until = std::min(until, *next);
      if (const auto save = recorder_.NextSave()) until = std::min(until, *save);
      const int wait = until > now ? static_cast<int>(until - now) : 1;
      if (SDL_WaitEventTimeout(&event, std::max(wait, 1))) Handle(event);
    }
    recorder_.Finish(field_, platform_.ended());
  }

 private:
  // The game-over box, modal, inside the window: the handler that shows it waits here, on the
  // main thread, so no timer and no key reaches the game until it is dismissed. The box only
  // ever says the game is over, and the game ends when it is dismissed: the record is written
  // whole as the box opens, so a game killed with the box up keeps its end.
  void ShowBox(const std::string& text) {
    recorder_.Finish(field_, true);
    if (box_shown_) box_shown_(text);
    box_text_ = text;
    drawing_->ShowBox(text);
    // The picture of the state the box is shown over: every part where the last step left it.
    Draw();
    OkClick click;
    for (;;) {
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, 1000) == 0) continue;
      // Controllers plugged in or out meanwhile are still taken in; what they press is the box's.
      if (controllers_) controllers_->KeyReleased(event);
      switch (ReadBoxInput(event)) {
        case BoxInput::kDismiss:
          return;
        case BoxInput::kPress:
          if (const auto& box = drawing_->box_layout()) {
            click.Press(*box, PointToPixel(event.button.x), PointToPixel(event.button.y));
          }
          break;
        case BoxInput::kRelease:
          if (const auto& box = drawing_->box_layout();
              box && click.Release(*box, PointToPixel(event.button.x), PointToPixel(event.button.y))) {
            return;
          }
          break;
        case BoxInput::kResized:
          // The box follows the window; the game's own idea of its size is over with the game.
          FollowOutputScale();
          Draw();
          break;
        case BoxInput::kRedraw:
          Draw();
          break;
        case BoxInput::kNothing:
          break;
      }
    }
  }

  int PointToPixel(int points) const { return points * PixelsPerPoint(window_); }

  void RunTimer(std::size_t index) {
    // Recorded before it runs: the game-over box opens inside it and writes the record.
    recorder_.Timer(index);
    FireTimer(index, field_, platform_);
    platform_.HandlerDone();
    if (platform_.ended()) return;
    const std::uint64_t now = SDL_GetTicks64();
    scheduler_.Fired(index, now);
    scheduler_.Sync(timers_, now);
    Draw();
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_KEYUP:
        if (event.key.repeat != 0) break;
        KeyUp(KeyCode(event.key.keysym.sym), ShiftState(event.key.keysym.mod));
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          Resized();
        } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
          Draw();
        } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          if (pause_.SetMinimised(true)) PauseChanged();
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
          if (pause_.SetMinimised(false)) PauseChanged();
        }
        break;
      default:
        if (const auto key = controllers_ ? controllers_->KeyReleased(event) : std::nullopt) KeyUp(*key, 0);
        break;
    }
  }

  // Pause keys and keys released while paused never reach the game.
  void KeyUp(std::int16_t key_code, std::int16_t shift) {
    if (Pause::IsPauseKey(key_code)) {
      if (pause_.TogglePlayer()) PauseChanged();
      return;
    }
    if (pause_.paused()) return;
    FireKeyUp(field_, key_code, shift);
    recorder_.KeyUp(key_code, shift);
    platform_.HandlerDone();
    scheduler_.Sync(timers_, SDL_GetTicks64());
    Draw();
  }

  void PauseChanged() {
    const std::uint64_t now = SDL_GetTicks64();
    if (pause_.paused()) {
      scheduler_.Pause(now);
    } else {
      scheduler_.Resume(now);
    }
    drawing_->SetPaused(pause_.paused());
    Draw();
  }

  // On Wayland the window can go to an output of another scale, and SDL only learns the scale of
  // the output it is shown on once it is there: the drawing follows, so the picture fills the
  // window at that output's pixels to the point. The size in twips stays.
  void FollowOutputScale() {
    if (!OnWayland()) return;
    const PixelScale scale = ScaleForOutput(PixelsPerPoint(window_));
    if (scale.twips_per_pixel == scale_.twips_per_pixel) return;
    scale_ = scale;
    platform_.SetScale(scale);
    drawing_.emplace(renderer_, font_path_, scale);
    drawing_->SetPaused(pause_.paused());
    if (box_text_) drawing_->ShowBox(*box_text_);
  }

  // Without a window manager nothing enforces the minimum size, so the game does it itself.
  void Resized() {
    FollowOutputScale();
    int width = 0;
    int height = 0;
    ClientPixels(window_, width, height);
    const int clamped_width = std::max(width, MinClientPixelsWide(scale_));
    const int clamped_height = std::max(height, MinClientPixelsHigh(scale_));
    if (clamped_width != width || clamped_height != height) {
      SetClientPixels(window_, clamped_width, clamped_height);
    }
    platform_.ClientResized(clamped_width, clamped_height);
    recorder_.WindowSize(platform_.WindowWidth(), platform_.WindowHeight());
    Draw();
  }

  void Draw() {
    drawing_->Draw(field_);
    PresentFrame(window_);
  }

  Playfield& field_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::string font_path_;
  PixelScale scale_;
  SdlPlatform platform_;
  std::optional<Drawing> drawing_;  // made again when the scale changes
  TimerScheduler scheduler_;
  Pause pause_;
  std::optional<Controllers> controllers_;  // started with the sound, once the first frame is up
  Recorder& recorder_;
  BoxShown box_shown_;
  std::optional<std::string> box_text_;  // once the game-over box is up
  std::vector<const Timer*> timers_;
  bool quit_ = false;
};

}  // namespace

int RunGame(Playfield field, const std::string& record_path, BoxShown box_shown) {
  Recorder recorder;
  if (!record_path.empty() && !recorder.Start(record_path, field)) return 1;
  GameWindow opened;
  if (!OpenGameWindow(opened)) return 1;
  TreatHangUpAsTerminate();
  GameLoop loop(field, opened.window, opened.renderer, opened.scale, std::move(box_shown), recorder);
  loop.Run();
  // SDL turns a lost compositor into a quit, as closing the window is: that is no success.
  if (CompositorLost(opened.window)) {
    std::fprintf(stderr, "squirmaloo: lost the Wayland compositor at %s\n", OneLine(WaylandSocketPath()).c_str());
    return 1;
  }
  return 0;
}

}  // namespace squirmaloo
