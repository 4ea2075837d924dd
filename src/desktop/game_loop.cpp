#include "desktop/game_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "form_events.h"
#include "look/box_layout.h"
#include "desktop/box/box_input.h"
#include "desktop/input/comfort_keys.h"
#include "desktop/input/controllers.h"
#include "desktop/drawing/drawing.h"
#include "desktop/drawing/figure.h"
#include "desktop/drawing/font.h"
#include "desktop/drawing/veil_words.h"
#include "desktop/input/keys.h"
#include "desktop/hang_up.h"
#include "desktop/record/recorder.h"
#include "desktop/settings/settings_file.h"
#include "desktop/sdl_platform.h"
#include "desktop/window/wayland_frame.h"
#include "desktop/window/wayland_socket.h"
#include "desktop/window/window.h"
#include "document/one_line.h"
#include "look/compose_frame.h"
#include "pause/pause.h"
#include "platform/timer_scheduler.h"
#include "playfield/layout.h"

namespace squirmaloo {

namespace {

// How long the volume shows after a change.
constexpr std::uint64_t kNoticeMilliseconds = 1500;

// The icon is a part as the game draws one, handed to the window, which draws nothing itself.
void GiveIcon(SDL_Window* window) {
  if (SDL_Surface* icon = DrawFigure(Figure::RoundedSquare, 32, 32, kWormPink, kBlack)) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
}

class GameLoop {
 public:
  GameLoop(Playfield& field, SDL_Window* window, SDL_Renderer* renderer, PixelScale scale,
           BoxShown box_shown, Recorder& recorder, SettingsStore& settings)
      : field_(field),
        window_(window),
        renderer_(renderer),
        font_path_(FindSansSerifFont()),
        scale_(scale),
        platform_(window, scale_, [this](const std::string& text) { ShowBox(text); }),
        recorder_(recorder),
        box_shown_(std::move(box_shown)),
        settings_(settings) {
    MakeDrawing();
    for (const TimerBinding& binding : kTimers) timers_.push_back(&(field_.*binding.timer));
    recorder_.WindowSize(platform_.WindowWidth(), platform_.WindowHeight());
    KeepPlainSize();
    // The very first start opens with the help up: the game, timers and all, starts when the
    // player puts it away, so a recorded game is as any other.
    if (!settings_.settings().help_seen) {
      pause_.SetHelp(true);
    }
  }

  void Run() {
    Draw();
    GiveIcon(window_);
    platform_.OpenSound(settings_.settings().volume, settings_.settings().muted);
    controllers_.emplace();
    scheduler_.Sync(timers_, SDL_GetTicks64());
    if (pause_.paused()) scheduler_.Pause(SDL_GetTicks64());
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
      if (notice_until_ && now >= *notice_until_) {
        notice_until_.reset();
        Draw();
      }
      // Sleep until the next timer, the next write of the record or the next input, so a game
      // at rest costs no CPU.
      std::uint64_t until = now + 1000;
      if (const auto next = scheduler_.NextDue()) until = std::min(until, *next);
      if (const auto save = recorder_.NextSave()) until = std::min(until, *save);
      if (notice_until_) until = std::min(until, *notice_until_);
      const int wait = until > now ? static_cast<int>(until - now) : 1;
      if (SDL_WaitEventTimeout(&event, std::max(wait, 1))) Handle(event);
    }
    recorder_.Finish(field_, platform_.ended());
    // A window fullscreen or maximised all along leaves the size kept before as it was.
    if (plain_size_) {
      Settings kept = settings_.settings();
      kept.window = plain_size_;
      settings_.Change(kept);
    }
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
    // No clock runs while the box is up: a volume's notice would stay on for good.
    notice_until_.reset();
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
          if (const auto& box = box_) {
            click.Press(*box, PointToPixel(event.button.x), PointToPixel(event.button.y));
          }
          break;
        case BoxInput::kRelease:
          if (const auto& box = box_;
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
      case SDL_KEYDOWN:
        // A chord (Alt+Return, Shift+/) is the modifier held as the key goes down, whichever
        // of the two is let go first.
        if (event.key.repeat == 0) {
          shift_at_press_[KeyCode(event.key.keysym.sym)] =
              ShiftState(event.key.keysym.mod, event.key.keysym.sym);
        }
        break;
      case SDL_KEYUP: {
        if (event.key.repeat != 0) break;
        const std::int16_t code = KeyCode(event.key.keysym.sym);
        const std::int16_t shift = ShiftState(event.key.keysym.mod, event.key.keysym.sym);
        std::int16_t chord = shift;
        if (const auto pressed = shift_at_press_.find(code); pressed != shift_at_press_.end()) {
          chord |= pressed->second;
          shift_at_press_.erase(pressed);
        }
        KeyUp(code, shift, chord);
        break;
      }
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          Resized();
        } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
          Draw();
        } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          if (pause_.SetOutOfSight(true)) PauseChanged();
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
          if (pause_.SetOutOfSight(false)) PauseChanged();
        }
        break;
      default:
        if (const auto key = controllers_ ? controllers_->KeyReleased(event) : std::nullopt) KeyUp(*key, 0, 0);
        break;
    }
  }

  // Pause keys, the comforts' keys and keys released while paused never reach the game.
  // `chord` is `shift` with the modifiers held when the key went down (a controller's keys have
  // none).
  void KeyUp(std::int16_t key_code, std::int16_t shift, std::int16_t chord) {
    const Comfort comfort = ComfortOf(key_code, chord);
    if (pause_.help()) {
      // The help veil takes every key: the comforts still act, the help's keys put it away.
      if (comfort == Comfort::kHelp || (comfort == Comfort::kNone && PutsHelpAway(key_code))) {
        SetHelp(false);
      } else if (comfort != Comfort::kNone) {
        Comforted(comfort);
      }
      return;
    }
    if (Pause::IsPauseKey(key_code)) {
      if (pause_.TogglePlayer()) PauseChanged();
      return;
    }
    if (comfort != Comfort::kNone) {
      Comforted(comfort);
      return;
    }
    if (pause_.paused()) return;
    FireKeyUp(field_, key_code, shift);
    recorder_.KeyUp(key_code, shift);
    platform_.HandlerDone();
    scheduler_.Sync(timers_, SDL_GetTicks64());
    Draw();
  }

  void Comforted(Comfort comfort) {
    Settings changed = settings_.settings();
    switch (comfort) {
      case Comfort::kMute:
        changed.muted = !changed.muted;
        break;
      case Comfort::kQuieter:
        changed.volume = std::max(changed.volume - 1, 1);
        break;
      case Comfort::kLouder:
        changed.volume = std::min(changed.volume + 1, kVolumeSteps);
        break;
      case Comfort::kFullscreen:
        // Leaving it, SDL gives the window back its former size and place; either way the
        // logic learns of the new size as of any other.
        SDL_SetWindowFullscreen(window_, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
      case Comfort::kHelp:
        SetHelp(true);
        return;
      case Comfort::kNone:
        return;
    }
    settings_.Change(changed);
    platform_.SetVolume(changed.volume, changed.muted);
    notice_until_ = SDL_GetTicks64() + kNoticeMilliseconds;
    Draw();
  }

  // Up, the help veil pauses the game as P does; put away, it has been seen for good.
  void SetHelp(bool shown) {
    const bool changed = pause_.SetHelp(shown);
    if (!shown) {
      Settings seen = settings_.settings();
      seen.help_seen = true;
      settings_.Change(seen);
    }
    if (changed) {
      PauseChanged();
    } else {
      Draw();
    }
  }

  bool Fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

  // The size kept for the next start is the last one the window had neither fullscreen nor
  // maximised, in pixels at 96 dpi.
  void KeepPlainSize() {
    if (Fullscreen() || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0) return;
    int width = 0;
    int height = 0;
    ClientPixels(window_, width, height);
    plain_size_ = WindowPoints{static_cast<int>(std::lround(width / scale_.Factor())),
                               static_cast<int>(std::lround(height / scale_.Factor()))};
  }

  // The frame's drawing, made again when the scale changes.
  void MakeDrawing() { drawing_.emplace(renderer_, font_path_, scale_); }

  void PauseChanged() {
    const std::uint64_t now = SDL_GetTicks64();
    if (pause_.paused()) {
      scheduler_.Pause(now);
    } else {
      scheduler_.Resume(now);
    }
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
    MakeDrawing();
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
    KeepPlainSize();
    Draw();
  }

  void Draw() {
    const Settings& now = settings_.settings();
    const Veil veil = pause_.help() ? Veil::kHelp : pause_.paused() ? Veil::kPause : Veil::kNone;
    const FrameOverlays overlays{veil, {now.volume, now.muted, notice_until_.has_value()}, box_text_,
                                 TranslatedVeilWords()};
    const Frame frame = ComposeFrame(field_, drawing_->view(), overlays, drawing_->measure());
    drawing_->Paint(frame);
    box_ = frame.box ? std::optional(frame.box->layout) : std::nullopt;
    PresentFrame(window_);
  }

  Playfield& field_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::string font_path_;
  PixelScale scale_;  // the one copy: the platform and the drawing read it
  SdlPlatform platform_;
  std::optional<Drawing> drawing_;  // made again when the scale changes
  TimerScheduler scheduler_;
  Pause pause_;
  std::optional<Controllers> controllers_;  // started with the sound, once the first frame is up
  Recorder& recorder_;
  BoxShown box_shown_;
  std::optional<std::string> box_text_;  // once the game-over box is up
  std::optional<BoxLayout> box_;         // where the last frame put it, for the pointer
  SettingsStore& settings_;
  std::optional<WindowPoints> plain_size_;
  std::optional<std::uint64_t> notice_until_;  // when the volume's notice goes
  std::vector<const Timer*> timers_;
  std::map<std::int16_t, std::int16_t> shift_at_press_;  // of the keys held down
  bool quit_ = false;
};

}  // namespace

int RunGame(Playfield field, const std::string& record_path, BoxShown box_shown,
            SettingsStore settings) {
  Recorder recorder;
  if (!record_path.empty() && !recorder.Start(record_path, field)) return 1;
  GameWindow opened;
  // The icon comes once the first frame is up (GiveIcon): nothing waits for it.
  if (!OpenGameWindow(opened, nullptr, settings.settings().window)) return 1;
  TreatHangUpAsTerminate();
  GameLoop loop(field, opened.window, opened.renderer, opened.scale, std::move(box_shown), recorder,
                settings);
  loop.Run();
  // SDL turns a lost compositor into a quit, as closing the window is: that is no success.
  if (CompositorLost(opened.window)) {
    std::fprintf(stderr, "squirmaloo: lost the Wayland compositor at %s\n", OneLine(WaylandSocketPath()).c_str());
    return 1;
  }
  return 0;
}

}  // namespace squirmaloo
