// The C functions the page's JavaScript (page.js) calls, one per event; the clock is the
// browser's, in milliseconds. The one game lives here, made by page_start.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "document/state_json.h"
#include "playfield/layout.h"
#include "sounds/game_sounds.h"

#include "web/page_game.h"

namespace {

std::unique_ptr<squirmaloo::PageGame> game;
std::string document;

std::uint64_t Clock(double now) { return now > 0 ? static_cast<std::uint64_t>(now) : 0; }

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void page_start(int css_width, int css_height, double ratio, double now) {
  game = std::make_unique<squirmaloo::PageGame>(squirmaloo::StartUp(), css_width, css_height, ratio, Clock(now));
}

// A new game from a state written as a replay document's "start" (the page's tests craft
// scenes so); the record then holds that start. Returns false, with the reason on the
// console, for a state that is not valid.
EMSCRIPTEN_KEEPALIVE int page_restart(const char* state_text, int css_width, int css_height, double ratio,
                                      double now) {
  squirmaloo::Playfield field = squirmaloo::StartUp();
  squirmaloo::WindowSize window;
  try {
    squirmaloo::MergeState(nlohmann::json::parse(state_text), field, window);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "squirmaloo: not a start state: %s\n", error.what());
    return 0;
  }
  game = std::make_unique<squirmaloo::PageGame>(std::move(field), css_width, css_height, ratio, Clock(now));
  return 1;
}

// Returns what the page itself is asked for: 0 nothing, 1 fullscreen, 2 the sound's notice,
// 3 the help has been seen (for good).
EMSCRIPTEN_KEEPALIVE int page_key_up(int key_code, int shift, int chord, double now) {
  return static_cast<int>(game->KeyUp(static_cast<std::int16_t>(key_code), static_cast<std::int16_t>(shift),
                                      static_cast<std::int16_t>(chord), Clock(now)));
}

EMSCRIPTEN_KEEPALIVE void page_set_sound(int volume, int muted) { game->SetSound(volume, muted != 0); }

EMSCRIPTEN_KEEPALIVE void page_sound_notice_over() { game->SoundNoticeOver(); }

// Runs what is due; returns the time the next timer is due, or -1 when none is.
EMSCRIPTEN_KEEPALIVE double page_run_due(double now) {
  const auto next = game->RunDue(Clock(now));
  return next ? static_cast<double>(*next) : -1;
}

// How many timer handlers have run: the page times those calls that ran one.
EMSCRIPTEN_KEEPALIVE double page_handlers_run() { return static_cast<double>(game->handlers_run()); }

EMSCRIPTEN_KEEPALIVE void page_resize(int css_width, int css_height, double ratio) {
  game->Resize(css_width, css_height, ratio);
}

EMSCRIPTEN_KEEPALIVE void page_set_hidden(int hidden, double now) { game->SetHidden(hidden != 0, Clock(now)); }

EMSCRIPTEN_KEEPALIVE void page_dismiss_box() { game->DismissBox(); }

EMSCRIPTEN_KEEPALIVE void page_box_pointer(int pressed, int x, int y) { game->BoxPointer(pressed != 0, x, y); }

// 1 paused, 2 ended, 4 the game-over box open, 8 the help veil up.
EMSCRIPTEN_KEEPALIVE int page_state() {
  return (game->paused() ? 1 : 0) | (game->ended() ? 2 : 0) | (game->box_open() ? 4 : 0) | (game->help() ? 8 : 0);
}

// The help veil up, as on the very first visit, before the game starts.
EMSCRIPTEN_KEEPALIVE void page_show_help(double now) { game->SetHelp(true, Clock(now)); }

EMSCRIPTEN_KEEPALIVE const char* page_recorded_document() {
  document = game->RecordedDocument();
  return document.c_str();
}

// The game's sound files, which the page fetches: how many, and each one's name.
EMSCRIPTEN_KEEPALIVE int page_sound_count() { return squirmaloo::kGameSoundCount; }
EMSCRIPTEN_KEEPALIVE const char* page_sound_name(int index) {
  if (index < 0 || index >= squirmaloo::kGameSoundCount) return "";
  return squirmaloo::kGameSounds[static_cast<std::size_t>(index)].file_name;
}
}
