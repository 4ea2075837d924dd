// The page's adapter: the C functions the page's JavaScript (page.js) calls, one per event, each
// handing it to the one session and then doing what the session asks (sounds, the volume, the
// settings kept, a frame drawn). The clock is the browser's, in milliseconds.
#include <emscripten/emscripten.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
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
double device_ratio = 1;  // the canvas's devicePixelRatio, as the page last gave it
std::string document;
std::string box_text;
std::string watch_error;

std::uint64_t Clock(double now) { return now > 0 ? static_cast<std::uint64_t>(now) : 0; }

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

void Draw() {
  const squirmaloo::ShownArea& area = session->area();
  const squirmaloo::CanvasView view{area.width, area.height, device_ratio};
  const squirmaloo::Frame frame =
      session->Compose(view.AsFrameView(), squirmaloo::PageVeilWords(), squirmaloo::PageMeasure(device_ratio));
  PaintFrame(frame, view);
}

// What the page's JavaScript is asked for: 1 fullscreen, toggled.
constexpr int kAskedFullscreen = 1;

// Does what the session asks for after each thing it was told; returns what only the page's
// JavaScript can do.
int Serve() {
  const squirmaloo::SessionRequests asked = session->TakeRequests();
  for (const std::string& file_name : session->TakeSounds()) page_play_sound(file_name.c_str());
  if (asked.keep_comforts) {
    const squirmaloo::Comforts& comforts = session->comforts();
    SetGain(comforts);
    page_keep_comforts(comforts.volume, comforts.muted ? 1 : 0, comforts.help_seen ? 1 : 0);
  }
  if (asked.draw) Draw();
  // A page cannot close itself: after the box, the game stays as it ended.
  return asked.toggle_fullscreen ? kAskedFullscreen : 0;
}

void Start(squirmaloo::Playfield field, int css_width, int css_height, double ratio, double now, int volume,
           int muted, int help_seen) {
  session = std::make_unique<Session>(std::move(field), Area(css_width, css_height, ratio),
                                      squirmaloo::Comforts{volume, muted != 0, help_seen != 0}, Clock(now));
  SetGain(session->comforts());
  Serve();
}

}  // namespace

extern "C" {

// A new game from the start-up state, with the volume, mute and help seen kept from the last
// visit: without the help seen it opens under the help.
EMSCRIPTEN_KEEPALIVE void page_start(int css_width, int css_height, double ratio, double now, int volume,
                                     int muted, int help_seen) {
  Start(squirmaloo::StartUp(), css_width, css_height, ratio, now, volume, muted, help_seen);
}

// A new game from a state written as a replay document's "start" (the page's tests craft
// scenes so); the record then holds that start. Returns false, with the reason on the
// console, for a state that is not valid.
EMSCRIPTEN_KEEPALIVE int page_restart(const char* state_text, int css_width, int css_height, double ratio,
                                      double now, int volume, int muted) {
  squirmaloo::Playfield field = squirmaloo::StartUp();
  squirmaloo::WindowSize window;
  try {
    squirmaloo::MergeState(nlohmann::json::parse(state_text), field, window);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "squirmaloo: not a start state: %s\n", error.what());
    return 0;
  }
  Start(std::move(field), css_width, css_height, ratio, now, volume, muted, 1);
  return 1;
}

// A key went down (repeats are not passed), with the character it typed (0 for none). Each
// returns what the page is asked for (page.js's ASKED_ values).
// A recorded game watched instead of the game, from the replay document `text`, with the
// volume and mute kept. Returns "" when it is watched, else the one line the replay driver would
// say of the document (and the game goes on as it was).
EMSCRIPTEN_KEEPALIVE const char* page_watch(const char* text, int css_width, int css_height, double ratio,
                                            double now, int volume, int muted) {
  try {
    squirmaloo::Watch watch(squirmaloo::ReadReplayDocument(text), Clock(now));
    session = std::make_unique<Session>(std::move(watch), Area(css_width, css_height, ratio),
                                        squirmaloo::Comforts{volume, muted != 0, true}, Clock(now));
  } catch (const squirmaloo::DocumentError& error) {
    watch_error = "squirmaloo: " + squirmaloo::OneLine(error.message());
    return watch_error.c_str();
  }
  SetGain(session->comforts());
  Serve();
  watch_error.clear();
  return watch_error.c_str();
}

EMSCRIPTEN_KEEPALIVE int page_key_down(int key_code, int shift, int typed) {
  session->KeyDown(static_cast<std::int16_t>(key_code), static_cast<std::int16_t>(shift));
  if (typed > 0) session->Typed(static_cast<char32_t>(typed));
  return Serve();
}

EMSCRIPTEN_KEEPALIVE int page_key_up(int key_code, int shift, double now) {
  session->KeyUp(static_cast<std::int16_t>(key_code), static_cast<std::int16_t>(shift), Clock(now));
  return Serve();
}

// The pointer's primary button pressed (1) or released (0) at x, y (device pixels), or the
// pointer moved there (2).
EMSCRIPTEN_KEEPALIVE void page_pointer(int what, int x, int y) {
  if (what == 2) {
    session->PointerMove(x, y);
  } else if (what != 0) {
    session->PointerDown(x, y);
  } else {
    session->PointerUp(x, y);
  }
  Serve();
}

// Runs what is due; returns when the session next wants to be woken, or -1 for never.
EMSCRIPTEN_KEEPALIVE double page_run_due(double now) {
  session->RunDue(Clock(now));
  Serve();
  const auto next = session->NextWake();
  return next ? static_cast<double>(*next) : -1;
}

// How many timer handlers have run: the page times those calls that ran one.
EMSCRIPTEN_KEEPALIVE double page_handlers_run() { return static_cast<double>(session->handlers_run()); }

EMSCRIPTEN_KEEPALIVE void page_resize(int css_width, int css_height, double ratio) {
  session->Resize(Area(css_width, css_height, ratio));
  Serve();
}

EMSCRIPTEN_KEEPALIVE void page_set_hidden(int hidden, double now) {
  session->SetOutOfSight(hidden != 0, Clock(now));
  Serve();
}

// 1 paused, 2 ended, 4 the game-over box open, 8 the help veil up, 16 a recorded game watched.
EMSCRIPTEN_KEEPALIVE int page_state() {
  return (session->paused() ? 1 : 0) | (session->ended() ? 2 : 0) | (session->box_open() ? 4 : 0) |
         (session->help() ? 8 : 0) | (session->watch() ? 16 : 0);
}

// What the box says, while it is up ("" else).
EMSCRIPTEN_KEEPALIVE const char* page_box_text() {
  box_text = session->box_text().value_or("");
  return box_text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* page_recorded_document() {
  document = squirmaloo::RecordedDocument(session->record(), session->field(), session->ended());
  return document.c_str();
}

// The game's sound files, which the page fetches: how many, and each one's name.
EMSCRIPTEN_KEEPALIVE int page_sound_count() { return squirmaloo::kGameSoundCount; }
EMSCRIPTEN_KEEPALIVE const char* page_sound_name(int index) {
  if (index < 0 || index >= squirmaloo::kGameSoundCount) return "";
  return squirmaloo::kGameSounds[static_cast<std::size_t>(index)].file_name;
}
}
