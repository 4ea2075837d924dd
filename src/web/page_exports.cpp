// The page's adapter: the C functions the page's JavaScript (page.js) calls, one per event, each
// handing it to the one session and then doing what the session asks (sounds, the volume, the
// settings kept, a fresh game, a frame drawn and what it says). The clock is the browser's, in
// milliseconds.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "document/document_error.h"
#include "document/one_line.h"
#include "document/replay_document.h"
#include "document/state_json.h"
#include "playfield/layout.h"
#include "session/session.h"
#include "sounds/game_sounds.h"
#include "sounds/voice_level.h"
#include "web/canvas_drawing.h"
#include "web/page_measure.h"
#include "web/page_words.h"
#include "web/page_calls.h"

namespace {

using squirmaloo::Session;

constexpr double kTwipsPerCssPixel = 15;  // CSS pixels are 96 to the inch

std::unique_ptr<Session> session;
// The game before this one, once the player played again: its record stays for the download.
std::unique_ptr<Session> finished;
double device_ratio = 1;  // the canvas's devicePixelRatio, as the page last gave it
bool touch_words = false;  // a touch-first device: the veils say tap
// The composer's measures, kept from frame to frame for the figures' rows they keep, and made
// afresh when the devicePixelRatio changes.
std::optional<squirmaloo::PageMeasure> measure;
std::string document;
squirmaloo::FrameSaid said;  // what the page last said
squirmaloo::Comforts kept;   // as the browser's storage holds them, as far as this page knows
std::string box_text;
std::string watch_error;

std::uint64_t Clock(double now) { return now > 0 ? static_cast<std::uint64_t>(now) : 0; }

// A volume as the browser's storage kept it, which anyone may have written: clamped to the
// steps, not wrapped, and the loudest for what is no number.
int StoredVolume(double volume) {
  if (!std::isfinite(volume)) return squirmaloo::kVolumeSteps;
  return static_cast<int>(std::lround(std::clamp(volume, 1.0, static_cast<double>(squirmaloo::kVolumeSteps))));
}

squirmaloo::Comforts StoredComforts(double volume, int muted, int help_seen) {
  return {StoredVolume(volume), muted != 0, help_seen != 0};
}

// The canvas in device pixels; the logic sees its CSS pixels, 15 twips each at any zoom.
squirmaloo::ShownArea Area(int css_width, int css_height, double device_pixel_ratio) {
  device_ratio = device_pixel_ratio > 0 ? device_pixel_ratio : 1;
  const double ratio = device_ratio;
  return {static_cast<int>(std::lround(css_width * ratio)), static_cast<int>(std::lround(css_height * ratio)),
          kTwipsPerCssPixel / ratio, css_width * kTwipsPerCssPixel, css_height * kTwipsPerCssPixel};
}

void SetGain(const squirmaloo::Comforts& comforts) {
  page_set_volume(static_cast<double>(squirmaloo::VoiceLevel(comforts.volume, comforts.muted)) /
                  squirmaloo::kFullLevel);
}

// The session's comforts as the page now knows them, and heard at their volume.
void Adopt(const squirmaloo::Comforts& comforts) {
  kept = comforts;
  SetGain(comforts);
}

void Draw() {
  const squirmaloo::ShownArea& area = session->area();
  const squirmaloo::CanvasView view{area.width, area.height, device_ratio};
  if (!measure || measure->factor() != device_ratio) measure.emplace(device_ratio);
  const squirmaloo::Frame frame = session->Compose(view.AsFrameView(), squirmaloo::PageVeilWords(touch_words), *measure);
  PaintFrame(frame, view);
  if (frame.said != said) {
    said = frame.said;
    page_say(said.title.c_str(), said.text.c_str());
  }
}

// What the page's JavaScript is asked for: 1 fullscreen, toggled.
constexpr int kAskedFullscreen = 1;

// Does what the session asks for after each thing it was told; returns what only the page's
// JavaScript can do.
int Serve(std::uint64_t now) {
  squirmaloo::SessionRequests asked = session->TakeRequests();
  if (asked.play_again) {
    // The finished game's record is kept whole beside the fresh one's.
    finished = std::move(session);
    session = finished->PlayAgain(now);
    asked = session->TakeRequests();
  }
  for (const std::string& file_name : session->TakeSounds()) page_play_sound(file_name.c_str());
  if (asked.keep_comforts) {
    const squirmaloo::Comforts& comforts = session->comforts();
    SetGain(comforts);
    // Only what changed, so another tab's change to another setting stays.
    const int changed = (comforts.volume != kept.volume ? 1 : 0) | (comforts.muted != kept.muted ? 2 : 0) |
                        (comforts.help_seen != kept.help_seen ? 4 : 0);
    kept = comforts;
    page_keep_comforts(comforts.volume, comforts.muted ? 1 : 0, comforts.help_seen ? 1 : 0, changed);
  }
  if (asked.draw) Draw();
  // A page cannot close itself: after the box, the session offers a fresh game instead.
  return asked.toggle_fullscreen ? kAskedFullscreen : 0;
}

void Start(squirmaloo::Playfield field, int css_width, int css_height, double ratio, double now,
           const squirmaloo::Comforts& comforts) {
  session = std::make_unique<Session>(std::move(field), Area(css_width, css_height, ratio), comforts, Clock(now),
                                      squirmaloo::SteeringKeys{}, squirmaloo::Host::kPage);
  finished.reset();
  Adopt(session->comforts());
  Serve(Clock(now));
}

}  // namespace

extern "C" {

// A new game from the start-up state, with the volume, mute and help seen kept from the last
// visit: without the help seen it opens under the help. It waits for its player; `touch` says
// the device is touch-first, whose veils say tap.
EMSCRIPTEN_KEEPALIVE void page_start(int css_width, int css_height, double ratio, double now, double volume,
                                     int muted, int help_seen, int touch) {
  touch_words = touch != 0;
  Start(squirmaloo::StartUp(), css_width, css_height, ratio, now, StoredComforts(volume, muted, help_seen));
}

// A new game from a state written as a replay document's "start" (the page's tests craft
// scenes so), begun at once as if its play button was pressed; the record then holds that
// start. Returns false, with the reason on the console, for a state that is not valid.
EMSCRIPTEN_KEEPALIVE int page_restart(const char* state_text, int css_width, int css_height, double ratio,
                                      double now, double volume, int muted) {
  squirmaloo::Playfield field = squirmaloo::StartUp();
  squirmaloo::WindowSize window;
  try {
    squirmaloo::MergeState(nlohmann::json::parse(state_text), field, window);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "squirmaloo: not a start state: %s\n", error.what());
    return 0;
  }
  Start(std::move(field), css_width, css_height, ratio, now, StoredComforts(volume, muted, 1));
  session->PlayOrPause(Clock(now));
  Serve(Clock(now));
  return 1;
}

// A recorded game watched instead of the game, from the replay document `text`, with the
// volume and mute kept. Returns "" when it is watched, else the one line the replay driver would
// say of the document (and the game goes on as it was). Picked by the player (`at_once`) it
// begins at once; from a link it waits for its player as a game does.
EMSCRIPTEN_KEEPALIVE const char* page_watch(const char* text, int css_width, int css_height, double ratio,
                                            double now, double volume, int muted, int at_once) {
  try {
    squirmaloo::Watch watch(squirmaloo::ReadReplayDocument(text), Clock(now));
    session = std::make_unique<Session>(std::move(watch), Area(css_width, css_height, ratio),
                                        StoredComforts(volume, muted, 1), Clock(now), squirmaloo::Host::kPage);
  } catch (const squirmaloo::DocumentError& error) {
    watch_error = "squirmaloo: " + squirmaloo::OneLine(error.message());
    return watch_error.c_str();
  }
  finished.reset();
  Adopt(session->comforts());
  if (at_once != 0) session->PlayOrPause(Clock(now));
  Serve(Clock(now));
  watch_error.clear();
  return watch_error.c_str();
}

// A key went down (repeats are not passed), with the character it typed (0 for none). Each
// returns what the page is asked for (page.js's ASKED_ values).
EMSCRIPTEN_KEEPALIVE int page_key_down(int key_code, int shift, int typed, double now) {
  session->KeyDown(static_cast<std::int16_t>(key_code), static_cast<std::int16_t>(shift));
  if (typed > 0) session->Typed(static_cast<char32_t>(typed));
  return Serve(Clock(now));
}

EMSCRIPTEN_KEEPALIVE int page_key_up(int key_code, int shift, double now) {
  session->KeyUp(static_cast<std::int16_t>(key_code), static_cast<std::int16_t>(shift), Clock(now));
  return Serve(Clock(now));
}

// The pointer's primary button pressed (1) or released (0) at x, y (device pixels), or a touch
// begun (1), or the pointer moved there (2).
EMSCRIPTEN_KEEPALIVE void page_pointer(int what, int x, int y, double now) {
  if (what == 2) {
    session->PointerMove(x, y);
  } else if (what != 0) {
    session->PointerDown(x, y);
  } else {
    session->PointerUp(x, y, Clock(now));
  }
  Serve(Clock(now));
}

// A touch let go at x, y (device pixels).
EMSCRIPTEN_KEEPALIVE void page_tap(int x, int y, double now) {
  session->Tap(x, y, Clock(now));
  Serve(Clock(now));
}

// A touch swiped sideways from `from_x` to `to_x` (device pixels) before it let go.
EMSCRIPTEN_KEEPALIVE void page_swipe(int from_x, int to_x, int y, double now) {
  session->Swipe(from_x, to_x, y, Clock(now));
  Serve(Clock(now));
}

// The page's focus came (by the keyboard or not) or went.
EMSCRIPTEN_KEEPALIVE void page_focus(int focused, int by_keyboard, double now) {
  if (focused != 0) {
    session->Focus(by_keyboard != 0);
  } else {
    session->Blur(Clock(now));
  }
  Serve(Clock(now));
}

// The page's buttons: 1 play or pause, 2 help, 3 mute, 4 play again.
EMSCRIPTEN_KEEPALIVE int page_button(int button, double now) {
  switch (button) {
    case 4:
      session->AskToPlayAgain();
      break;
    case 1:
      session->PlayOrPause(Clock(now));
      break;
    case 2:
      session->Use(squirmaloo::Comfort::kHelp, Clock(now));
      break;
    case 3:
      session->Use(squirmaloo::Comfort::kMute, Clock(now));
      break;
    default:
      break;
  }
  return Serve(Clock(now));
}

// The comforts another tab kept, as the browser's storage holds them.
EMSCRIPTEN_KEEPALIVE void page_take_comforts(double volume, int muted, int help_seen, double now) {
  session->TakeComforts(StoredComforts(volume, muted, help_seen));
  Adopt(session->comforts());
  Serve(Clock(now));
}

// Runs what is due; returns when the session next wants to be woken, or -1 for never.
EMSCRIPTEN_KEEPALIVE double page_run_due(double now) {
  session->RunDue(Clock(now));
  Serve(Clock(now));
  const auto next = session->NextWake();
  return next ? static_cast<double>(*next) : -1;
}

// How many timer handlers have run: the page times those calls that ran one.
EMSCRIPTEN_KEEPALIVE double page_handlers_run() { return static_cast<double>(session->handlers_run()); }

EMSCRIPTEN_KEEPALIVE void page_resize(int css_width, int css_height, double ratio, double now) {
  session->Resize(Area(css_width, css_height, ratio));
  Serve(Clock(now));
}

// Out of sight: a hidden tab, or the page scrolled away in its host's frame.
EMSCRIPTEN_KEEPALIVE void page_set_hidden(int hidden, double now) {
  session->SetOutOfSight(hidden != 0, Clock(now));
  Serve(Clock(now));
}

// 1 paused, 2 ended, 4 the game-over box open, 8 the help veil up, 16 a recorded game watched,
// 32 waiting for the player, 64 offering a fresh game, 128 muted, 256 a finished game kept.
EMSCRIPTEN_KEEPALIVE int page_state() {
  return (session->paused() ? 1 : 0) | (session->ended() ? 2 : 0) | (session->box_open() ? 4 : 0) |
         (session->help() ? 8 : 0) | (session->watch() ? 16 : 0) | (session->waiting() ? 32 : 0) |
         (session->offers_play_again() ? 64 : 0) | (session->comforts().muted ? 128 : 0) | (finished ? 256 : 0);
}

// What the box says, while it is up ("" else).
EMSCRIPTEN_KEEPALIVE const char* page_box_text() {
  box_text = session->box_text().value_or("");
  return box_text.c_str();
}

// The record of this game (0) or of the finished one before it (1), if any.
EMSCRIPTEN_KEEPALIVE const char* page_recorded_document(int which) {
  const Session* game = which == 1 ? finished.get() : session.get();
  document = game ? squirmaloo::RecordedDocument(game->record(), game->field(), game->ended()) : std::string();
  return document.c_str();
}

// The game's sound files, which the page fetches: how many, and each one's name.
EMSCRIPTEN_KEEPALIVE int page_sound_count() { return squirmaloo::kGameSoundCount; }
EMSCRIPTEN_KEEPALIVE const char* page_sound_name(int index) {
  if (index < 0 || index >= squirmaloo::kGameSoundCount) return "";
  return squirmaloo::kGameSounds[static_cast<std::size_t>(index)].file_name;
}
}
