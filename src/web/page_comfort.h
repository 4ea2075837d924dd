// The keys of the player's comforts in the page, as the desktop game has them, which the game
// logic never sees: F1 or ? for help, M to mute, - and + (and the keypad's) for the volume, F11
// or Alt+Return for fullscreen. Key codes as the page's keyCode gives them; shift 1, ctrl 2, alt 4.
#pragma once

#include <cstdint>

namespace squirmaloo {

enum class PageComfort { kNone, kHelp, kMute, kQuieter, kLouder, kFullscreen };

constexpr PageComfort PageComfortOf(std::int16_t key_code, std::int16_t shift) {
  const bool plain = (shift & (2 | 4)) == 0;  // Ctrl or Alt with them are the browser's
  switch (key_code) {
    case 112:  // F1
      return PageComfort::kHelp;
    case 191:  // the /? key shifted: ?
      return (shift & 1) != 0 && plain ? PageComfort::kHelp : PageComfort::kNone;
    case 77:  // M
      return plain ? PageComfort::kMute : PageComfort::kNone;
    case 189:  // -
    case 173:  // - as Firefox gives it
    case 109:  // the keypad's -
      return plain ? PageComfort::kQuieter : PageComfort::kNone;
    case 187:  // the =+ key
    case 61:   // =+ as Firefox gives it
    case 107:  // the keypad's +
      return plain ? PageComfort::kLouder : PageComfort::kNone;
    case 122:  // F11
      return PageComfort::kFullscreen;
    case 13:  // Alt+Return
      return (shift & 4) != 0 ? PageComfort::kFullscreen : PageComfort::kNone;
    default:
      return PageComfort::kNone;
  }
}

// The keys that put the help veil away besides F1 and ?: the arrows, P, Pause, Escape, Return
// and Space.
constexpr bool PutsHelpAway(std::int16_t key_code) {
  switch (key_code) {
    case 37: case 39: case 80: case 19: case 27: case 13: case 32:
      return true;
    default:
      return false;
  }
}

}  // namespace squirmaloo
