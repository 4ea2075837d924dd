#include "desktop/game_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop/input/controllers.h"
#include "desktop/drawing/drawing.h"
#include "desktop/drawing/figure.h"
#include "desktop/drawing/font.h"
#include "desktop/drawing/veil_words.h"
#include "desktop/input/keys.h"
#include "desktop/hang_up.h"
#include "desktop/record/record_lock.h"
#include "desktop/record/recorder.h"
#include "desktop/settings/settings_file.h"
#include "desktop/signal_deadline.h"
#include "desktop/sound/sound.h"
#include "desktop/window/wayland_frame.h"
#include "desktop/window/wayland_socket.h"
#include "desktop/window/window.h"
#include "desktop/window/x_errors.h"
#include "desktop/window/x_probe.h"
#include "desktop/window/x_fullscreen.h"
#include "desktop/window/x_key_state.h"
#include "document/one_line.h"
#include "document/recorded_game.h"
#include "playfield/layout.h"
#include "session/session.h"
#include "sounds/game_sounds.h"

namespace squirmaloo {

namespace {

// The icon is a part as the game draws one, handed to the window, which draws nothing itself.
void GiveIcon(SDL_Window* window) {
  if (SDL_Surface* icon = DrawFigure(Figure::RoundedSquare, 32, 32, kWormPink, kBlack)) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
}

// How long a frame waits for the X server to answer before it is skipped, and how soon a skipped
// one is tried again: a server that answers at all does so within a millisecond or two.
constexpr std::chrono::milliseconds kServerPatience{50};
constexpr std::uint64_t kOwedFrameRetry = 15;  // ms

Comforts ComfortsOf(const Settings& settings) { return {settings.volume, settings.muted, settings.help_seen}; }

// The event loop: SDL's events into the session, and what the session gives back into the
// window, the mixer, the record and the settings.
class GameLoop {
 public:
  // A game played from `field`, or the recorded game `watched` watched.
  GameLoop(Playfield field, const ReplayDocument* watched, SDL_Window* window, SDL_Renderer* renderer,
           PixelScale scale, BoxShown box_shown, Recorder& recorder, SettingsStore& settings)
      : window_(window),
        renderer_(renderer),
        font_path_(FindSansSerifFont()),
        scale_(scale),
        session_(MakeSession(std::move(field), watched, Area(), ComfortsOf(settings.settings()),
                             settings.settings().keys)),
        veil_words_(TranslatedVeilWords(session_.keys())),
        recorder_(recorder),
        box_shown_(std::move(box_shown)),
        settings_(settings) {
    MakeDrawing();
  }

  // Plays until the game ends or the window closes; false when the record's end could not be
  // written (said on stderr).
  bool Run() {
    // On X11 each key press's own modifiers are read from the X event (x_key_state.h).
    if (!OnWayland()) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    Serve();
    GiveIcon(window_);
    // The controllers first: SDL's hints, which starting them changes, are read by the sound's
    // thread as it starts SDL's audio, and SDL guards neither.
    controllers_.emplace();
    OpenSound();
    while (!quit_) {
      SDL_Event event;
      while (!quit_ && SDL_PollEvent(&event)) Handle(event);
      // Destroyed by another program: nothing more can be shown, and the game ends as closed.
      if (quit_ || WindowDestroyed()) break;
      const std::uint64_t now = SDL_GetTicks64();
      // Wayland sends no word of a minimised window: the game looks for itself.
      if (OnWayland()) {
        session_.SetOutOfSight(WaylandOutOfSight(window_), now);
        Serve();
      }
      recorder_.SaveIfDue(now, session_.record(), session_.field());
      // One handler at a time, and what came in meanwhile before the next.
      const bool ran = session_.RunDue(now);
      Serve();
      if (ran || quit_) continue;
      if (frame_owed_) Draw();
      // Sleep until the session or the record next has something to do, or the next input, so
      // a game at rest costs no CPU.
      std::uint64_t until = now + (frame_owed_ ? kOwedFrameRetry : 1000);
      if (const auto next = session_.NextWake()) until = std::min(until, *next);
      if (const auto save = recorder_.NextSave(session_.record())) until = std::min(until, *save);
      if (WaylandFrameAwaited(window_)) until = std::min(until, now + 100);
      const int wait = until > now ? static_cast<int>(until - now) : 1;
      if (SDL_WaitEventTimeout(&event, std::max(wait, 1))) Handle(event);
    }
    return End();
  }

  // The record's end and the settings' last word, once, however the game ends: after the loop, or
  // from within it as the display's connection breaks. False when the record's end could not be
  // written (said on stderr).
  bool End() {
    if (recorded_) return *recorded_;
    recorded_ = recorder_.Close(session_.record(), session_.field(), session_.ended());
    // A window fullscreen or maximised all along leaves the size kept before as it was.
    if (const auto& size = session_.kept_size()) {
      Settings kept = settings_.settings();
      kept.window = WindowPoints{size->width, size->height};
      settings_.Change(kept);
    }
    return *recorded_;
  }

 private:
  // The audio device opens on the sound's own thread, and the files load there after it:
  // starting SDL's audio can take a tenth of a second, and as long again to give up when there
  // is no sound card, and the event loop waits for neither. It starts once the first frame is
  // on screen, so as not to compete with it; no sound is due before the first tick.
  void OpenSound() {
    sound_.emplace();
    sound_->SetVolume(session_.comforts().volume, session_.comforts().muted);
    for (const GameSound& sound : kGameSounds) sound_->Preload(sound.file_name);
  }

  // Does what the session asks for after each thing it was told.
  void Serve() {
    const SessionRequests asked = session_.TakeRequests();
    for (const std::string& file_name : session_.TakeSounds()) {
      if (sound_) sound_->Play(file_name);
    }
    if (sound_) sound_->HandlerDone();
    if (asked.box_opened) {
      // The record is written whole as the box opens, so a game killed with the box up keeps
      // its end.
      recorder_.Finish(session_.record(), session_.field(), true);
      if (box_shown_) box_shown_(*session_.box_text());
    }
    if (asked.keep_comforts) {
      const Comforts& comforts = session_.comforts();
      Settings changed = settings_.settings();
      changed.volume = comforts.volume;
      changed.muted = comforts.muted;
      changed.help_seen = comforts.help_seen;
      settings_.Change(changed);
      if (sound_) sound_->SetVolume(comforts.volume, comforts.muted);
    }
    if (asked.toggle_fullscreen) {
      // Leaving it, SDL gives the window back its former size and place; either way the logic
      // learns of the new size as of any other. SDL is told first what the window manager has
      // done by its own means, or the toggle would only catch SDL up.
      const bool fullscreen = Fullscreen();
      if (SdlSaysFullscreen() != fullscreen) SDL_SetWindowFullscreen(window_, FullscreenFlags(fullscreen));
      SDL_SetWindowFullscreen(window_, FullscreenFlags(!fullscreen));
    }
    if (asked.quit) quit_ = true;
    if (asked.draw && !quit_) Draw();
  }

  int PointToPixel(int points) const { return points * PixelsPerPoint(window_); }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        session_.Close();
        break;
      case SDL_SYSWMEVENT:
        // Every X event comes so: nothing for the session in any.
        if (const auto modifiers = ModifiersOfKeyPress(event.syswm.msg)) press_modifiers_ = *modifiers;
        return;
      case SDL_KEYDOWN:
        if (event.key.repeat == 0) {
          // The modifiers the X server says were held count too: SDL's may have been let go of
          // by a moment without the focus.
          session_.KeyDown(KeyCode(event.key.keysym.sym),
                           ShiftState(event.key.keysym.mod, event.key.keysym.sym) | press_modifiers_);
        }
        press_modifiers_ = 0;
        break;
      case SDL_TEXTINPUT:
        session_.Typed(FirstCodePoint(event.text.text));
        break;
      case SDL_KEYUP:
        if (event.key.repeat != 0) break;
        session_.KeyUp(KeyCode(event.key.keysym.sym), ShiftState(event.key.keysym.mod, event.key.keysym.sym),
                       SDL_GetTicks64());
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
          session_.PointerDown(PointToPixel(event.button.x), PointToPixel(event.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        ShowPointerIfMoved();
        session_.PointerMove(PointToPixel(event.motion.x), PointToPixel(event.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
          session_.PointerUp(PointToPixel(event.button.x), PointToPixel(event.button.y), SDL_GetTicks64());
        }
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            Resized();
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SHOWN:
            Draw();
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            session_.SetOutOfSight(true, SDL_GetTicks64());
            break;
          case SDL_WINDOWEVENT_RESTORED:
            session_.SetOutOfSight(false, SDL_GetTicks64());
            Draw();
            break;
          default:
            break;
        }
        break;
      default:
        // Controllers plugged in or out are taken in whatever the game is doing.
        if (const auto key = controllers_ ? controllers_->Key(event) : std::nullopt) {
          if (key->pressed) {
            session_.KeyDown(key->key_code, 0);
          } else {
            session_.KeyUp(key->key_code, 0, SDL_GetTicks64());
          }
        }
        break;
    }
    Serve();
  }

  bool SdlSaysFullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }
  // As the window manager holds the window where it says, as SDL has it elsewhere.
  bool Fullscreen() const { return WindowManagerSaysFullscreen(window_).value_or(SdlSaysFullscreen()); }
  static Uint32 FullscreenFlags(bool fullscreen) { return fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0; }

  // Neither fullscreen nor maximised: the size the session keeps for the next start.
  bool Plain(bool fullscreen) const {
    return !fullscreen && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) == 0;
  }

  // The frame's drawing, made again when the scale changes.
  void MakeDrawing() { drawing_.emplace(renderer_, font_path_, scale_); }

  static Session MakeSession(Playfield field, const ReplayDocument* watched, const ShownArea& area,
                             const Comforts& comforts, const SteeringKeys& keys) {
    const std::uint64_t now = SDL_GetTicks64();
    if (watched) return Session(Watch(*watched, now), area, comforts, now);
    return Session(std::move(field), area, comforts, now, keys);
  }

  // The client area as the session sees it: its pixels and their twips.
  ShownArea AreaOf(int width, int height, bool fullscreen) const {
    return {width, height, scale_.twips_per_pixel, scale_.Twips(width), scale_.Twips(height), Plain(fullscreen)};
  }
  ShownArea Area() const {
    int width = 0;
    int height = 0;
    ClientPixels(window_, width, height);
    return AreaOf(width, height, Fullscreen());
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

  // Over a fullscreen game the pointer is hidden until it moves. The window filling the screen
  // under a still pointer moves it within the window, so the move is told by the pointer's place
  // on the screen.
  void HidePointerWhenFullscreen(bool fullscreen) {
    if (fullscreen == fullscreen_) return;
    fullscreen_ = fullscreen;
    if (fullscreen) {
      SDL_GetGlobalMouseState(&hidden_at_x_, &hidden_at_y_);
      SDL_ShowCursor(SDL_DISABLE);
    } else {
      SDL_ShowCursor(SDL_ENABLE);
    }
  }

  void ShowPointerIfMoved() {
    if (SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE) return;
    int x = 0;
    int y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    if (x != hidden_at_x_ || y != hidden_at_y_) SDL_ShowCursor(SDL_ENABLE);
  }

  // Without a window manager nothing enforces the minimum size, so the game does it itself.
  void Resized() {
    // Asked of the window manager once: it is a round trip to the X server.
    const bool fullscreen = Fullscreen();
    HidePointerWhenFullscreen(fullscreen);
    FollowOutputScale();
    int width = 0;
    int height = 0;
    ClientPixels(window_, width, height);
    const int clamped_width = std::max(width, MinClientPixelsWide(scale_));
    const int clamped_height = std::max(height, MinClientPixelsHigh(scale_));
    if (clamped_width != width || clamped_height != height) {
      SetClientPixels(window_, clamped_width, clamped_height);
    }
    session_.Resize(AreaOf(clamped_width, clamped_height, fullscreen));
  }

  void Draw() {
    // A frame the X server is not ready for is owed, and drawn once it is (see Run).
    frame_owed_ = !XServerAnswers(window_, kServerPatience);
    if (frame_owed_) return;
    const Frame frame = session_.Compose(drawing_->view(), veil_words_, drawing_->measure());
    drawing_->Paint(frame);
    PresentFrame(window_);
  }

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::string font_path_;
  PixelScale scale_;  // the one copy: the drawing reads it
  Session session_;
  VeilWords veil_words_;  // the help naming the keys that steer
  std::optional<Drawing> drawing_;  // made again when the scale changes
  std::optional<Controllers> controllers_;  // started once the first frame is up
  // Opened after the controllers and closed before them (declared after them): its thread
  // reads SDL's hints, which starting and stopping the controllers change.
  std::optional<Sound> sound_;
  Recorder& recorder_;
  BoxShown box_shown_;
  SettingsStore& settings_;
  bool quit_ = false;
  std::optional<bool> recorded_;  // once ended: whether the record's end was written
  bool frame_owed_ = false;  // skipped while the X server did not answer
  std::int16_t press_modifiers_ = 0;  // of the X key press the next key down is made of
  bool fullscreen_ = false;  // as the pointer was last hidden or shown for
  int hidden_at_x_ = 0;      // where the pointer was on the screen when it was hidden
  int hidden_at_y_ = 0;
};

}  // namespace

namespace {

int Run(Playfield field, const ReplayDocument* watched, const std::string& record_path, BoxShown box_shown,
        SettingsStore settings) {
  FileLock record_lock;  // held until the game is over and its record written
  Recorder recorder;
  if (!record_path.empty() &&
      (!LockRecord(record_lock, record_path) || !recorder.Start(record_path, BeginRecording(field), field))) {
    return 1;
  }
  // A broken X connection ends the game where it stands, the record's end written.
  GameLoop* playing = nullptr;
  bool recorded = true;
  const XConnectionLastWord last_word([&] {
    if (playing != nullptr) recorded = playing->End();
    return recorded ? 0 : 1;
  });
  SignalDeadline deadline;  // kept until the window is closed, which may wait on the display
  GameWindow opened;
  // The icon comes once the first frame is up (GiveIcon): nothing waits for it.
  if (!OpenGameWindow(opened, nullptr, settings.settings().window)) return 1;
  TreatHangUpAsTerminate();
  deadline.Watch(DuplicateXConnection(opened.window));
  GameLoop loop(std::move(field), watched, opened.window, opened.renderer, opened.scale, std::move(box_shown),
                recorder, settings);
  playing = &loop;
  recorded = loop.Run();
  playing = nullptr;
  if (WindowDestroyed()) {
    std::fprintf(stderr, "squirmaloo: the window was destroyed by another program\n");
    return 1;
  }
  // SDL turns a lost compositor into a quit, as closing the window is: that is no success.
  if (CompositorLost(opened.window)) {
    std::fprintf(stderr, "squirmaloo: lost the Wayland compositor at %s\n", OneLine(WaylandSocketPath()).c_str());
    return 1;
  }
  return recorded ? 0 : 1;
}

}  // namespace

int RunGame(Playfield field, const std::string& record_path, BoxShown box_shown, SettingsStore settings) {
  return Run(std::move(field), nullptr, record_path, std::move(box_shown), std::move(settings));
}

int RunWatch(const ReplayDocument& document, BoxShown box_shown, SettingsStore settings) {
  return Run(StartUp(), &document, {}, std::move(box_shown), std::move(settings));
}

}  // namespace squirmaloo
