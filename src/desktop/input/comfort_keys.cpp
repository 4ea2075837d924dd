#include "desktop/input/comfort_keys.h"

namespace squirmaloo {

namespace {

constexpr std::int16_t kShift = 1;
constexpr std::int16_t kCtrlOrAlt = 2 | 4;
constexpr std::int16_t kAlt = 4;

}  // namespace

Comfort ComfortOf(std::int16_t key_code, std::int16_t shift) {
  switch (key_code) {
    case 112:  // F1
      return Comfort::kHelp;
    case 191:  // the /? key shifted: ? (where a layout has ? elsewhere, F1 is there)
      return (shift & kShift) != 0 && (shift & kCtrlOrAlt) == 0 ? Comfort::kHelp : Comfort::kNone;
    case 77:  // M; Ctrl+M or Alt+M are the desktop's, not the game's
      return (shift & kCtrlOrAlt) == 0 ? Comfort::kMute : Comfort::kNone;
    case 189:  // -
    case 109:  // the keypad's -
      return (shift & kCtrlOrAlt) == 0 ? Comfort::kQuieter : Comfort::kNone;
    case 187:  // the =+ key, shifted or not, since + is its shifted character
    case 107:  // the keypad's +
      return (shift & kCtrlOrAlt) == 0 ? Comfort::kLouder : Comfort::kNone;
    case 122:  // F11
      return Comfort::kFullscreen;
    case 13:  // Alt+Return
      return (shift & kAlt) != 0 ? Comfort::kFullscreen : Comfort::kNone;
    default:
      return Comfort::kNone;
  }
}

bool PutsHelpAway(std::int16_t key_code) {
  switch (key_code) {
    case 37:  // Left
    case 39:  // Right
    case 80:  // P
    case 19:  // Pause
    case 27:  // Escape
    case 13:  // Return
    case 32:  // Space
      return true;
    default:
      return false;
  }
}

}  // namespace squirmaloo
