// Every key the game takes, in one place: the two the game logic sees (Left and Right), the
// pause keys, the player's comforts (help, mute, volume, fullscreen), the keys that put the help
// away and those that dismiss the game-over box. Key codes are Windows-style virtual key codes,
// as the logic's KeyUp takes them; each front end turns its own keys into these. Shift states:
// 1 Shift, 2 Ctrl, 4 Alt, added together.
#pragma once

#include <cstdint>

#include "motion/steering.h"  // kKeyLeft and kKeyRight, the two the logic itself knows

namespace squirmaloo {

inline constexpr std::int16_t kKeyReturn = 13;  // the keypad's Enter too
inline constexpr std::int16_t kKeyPause = 19;   // a controller's Start too
inline constexpr std::int16_t kKeyEscape = 27;
inline constexpr std::int16_t kKeySpace = 32;
inline constexpr std::int16_t kKeyEnd = 35;
inline constexpr std::int16_t kKeyHome = 36;
inline constexpr std::int16_t kKeyM = 77;
inline constexpr std::int16_t kKeyP = 80;
inline constexpr std::int16_t kKeyQ = 81;
inline constexpr std::int16_t kKeyKeypadMultiply = 106;
inline constexpr std::int16_t kKeyKeypadPlus = 107;
inline constexpr std::int16_t kKeyKeypadMinus = 109;
inline constexpr std::int16_t kKeyKeypadDivide = 111;
inline constexpr std::int16_t kKeyF1 = 112;
inline constexpr std::int16_t kKeyF11 = 122;
inline constexpr std::int16_t kKeyFirefoxPlus = 61;    // =+ as Firefox gives it
inline constexpr std::int16_t kKeyFirefoxMinus = 173;  // - as Firefox gives it
inline constexpr std::int16_t kKeyPlus = 187;          // the =+ key, shifted or not
inline constexpr std::int16_t kKeyMinus = 189;
inline constexpr std::int16_t kKeyPeriod = 190;
inline constexpr std::int16_t kKeySlash = 191;  // the /? key
inline constexpr std::int16_t kKeyOpenBracket = 219;
inline constexpr std::int16_t kKeyCloseBracket = 221;

inline constexpr std::int16_t kShift = 1;
inline constexpr std::int16_t kCtrl = 2;
inline constexpr std::int16_t kAlt = 4;

enum class Comfort { kNone, kHelp, kMute, kQuieter, kLouder, kFullscreen };

// What a key release asks of the player's comforts. `chord` is the shift state with the
// modifiers held when the key went down, so a ? or Alt+Return whose modifier is let go first
// still counts. `typed` is the character the key typed, if known (0 when not): ? opens the help
// on any keyboard layout by what it types, and the /? key shifted where nothing is known.
constexpr Comfort ComfortOf(std::int16_t key_code, std::int16_t chord, char32_t typed) {
  // Ctrl or Alt with a character key are the desktop's or the browser's, not the game's.
  const bool plain = (chord & (kCtrl | kAlt)) == 0;
  if (typed == U'?') return plain ? Comfort::kHelp : Comfort::kNone;
  switch (key_code) {
    case kKeyF1:
      return Comfort::kHelp;
    case kKeySlash:
      return typed == 0 && (chord & kShift) != 0 && plain ? Comfort::kHelp : Comfort::kNone;
    case kKeyM:
      return plain ? Comfort::kMute : Comfort::kNone;
    case kKeyMinus:
    case kKeyFirefoxMinus:
    case kKeyKeypadMinus:
      return plain ? Comfort::kQuieter : Comfort::kNone;
    case kKeyPlus:
    case kKeyFirefoxPlus:
    case kKeyKeypadPlus:
      return plain ? Comfort::kLouder : Comfort::kNone;
    case kKeyF11:
      return Comfort::kFullscreen;
    case kKeyReturn:
      return (chord & kAlt) != 0 ? Comfort::kFullscreen : Comfort::kNone;
    default:
      return Comfort::kNone;
  }
}

// P and Pause pause the game and resume it.
constexpr bool IsPauseKey(std::int16_t key_code) { return key_code == kKeyP || key_code == kKeyPause; }

// Whether a release puts the help veil away, besides F1 and ?: a key the veil names for play
// (the arrows, P, Pause) or one a player tries on any veil (Escape, Return, Space). Its only
// effect is that: the game goes on, and the key does nothing more.
constexpr bool PutsHelpAway(std::int16_t key_code) {
  switch (key_code) {
    case kKeyLeft:
    case kKeyRight:
    case kKeyP:
    case kKeyPause:
    case kKeyEscape:
    case kKeyReturn:
    case kKeySpace:
      return true;
    default:
      return false;
  }
}

// What a key release does while a recorded game is watched (the comforts act as in play): pause
// and go on, one event on, half or double the speed, to the start or the end, 5 s back or on
// (the arrows while playing; the Right arrow paused is one event on), and leave. `.`, `[` and `]`
// are known by what they type too, wherever a layout has them.
enum class WatchKey { kNone, kPause, kStep, kSlower, kFaster, kStart, kEnd, kBack, kOn, kLeave };

constexpr WatchKey WatchKeyOf(std::int16_t key_code, std::int16_t chord, char32_t typed, bool playing) {
  if ((chord & (kCtrl | kAlt)) != 0) return WatchKey::kNone;
  if (typed == U'.') return WatchKey::kStep;
  if (typed == U'[') return WatchKey::kSlower;
  if (typed == U']') return WatchKey::kFaster;
  switch (key_code) {
    case kKeySpace:
    case kKeyP:
    case kKeyPause:
      return WatchKey::kPause;
    case kKeyPeriod:
      return typed == 0 ? WatchKey::kStep : WatchKey::kNone;
    case kKeyOpenBracket:
      return typed == 0 ? WatchKey::kSlower : WatchKey::kNone;
    case kKeyCloseBracket:
      return typed == 0 ? WatchKey::kFaster : WatchKey::kNone;
    case kKeyKeypadDivide:
      return WatchKey::kSlower;
    case kKeyKeypadMultiply:
      return WatchKey::kFaster;
    case kKeyHome:
      return WatchKey::kStart;
    case kKeyEnd:
      return WatchKey::kEnd;
    case kKeyLeft:
      return playing ? WatchKey::kBack : WatchKey::kNone;
    case kKeyRight:
      return playing ? WatchKey::kOn : WatchKey::kStep;
    case kKeyEscape:
      return WatchKey::kLeave;
    default:
      return WatchKey::kNone;
  }
}

// Ctrl+Q, pressed, ends the game in every phase, as closing the window does.
constexpr bool Quits(std::int16_t key_code, std::int16_t shift) {
  return key_code == kKeyQ && (shift & (kCtrl | kAlt)) == kCtrl;
}

// The keys that dismiss the game-over box when pressed (a controller's A or Start are Return).
constexpr bool DismissesBox(std::int16_t key_code) {
  return key_code == kKeyReturn || key_code == kKeySpace || key_code == kKeyEscape;
}

// The keys that start a fresh game on a page after its box, when pressed.
constexpr bool PlaysAgain(std::int16_t key_code) { return key_code == kKeyReturn || key_code == kKeySpace; }

// Every key as the game's words name it (--help, the help veil, the manual page), with what it
// does, the code and modifiers it is released with and the character it types. A test holds
// each document and the rules above to this list.
enum class KeyRole { kSteer, kPause, kComfort, kBox, kQuit };
struct NamedKey {
  const char* name;
  KeyRole role;
  std::int16_t key_code;
  std::int16_t chord = 0;
  char32_t typed = 0;
};
inline constexpr NamedKey kNamedKeys[] = {
    {"Left", KeyRole::kSteer, kKeyLeft},
    {"Right", KeyRole::kSteer, kKeyRight},
    {"P", KeyRole::kPause, kKeyP},
    {"Pause", KeyRole::kPause, kKeyPause},
    {"F1", KeyRole::kComfort, kKeyF1},
    {"?", KeyRole::kComfort, kKeySlash, kShift, U'?'},
    {"M", KeyRole::kComfort, kKeyM},
    {"-", KeyRole::kComfort, kKeyMinus},
    {"+", KeyRole::kComfort, kKeyPlus, kShift, U'+'},
    {"F11", KeyRole::kComfort, kKeyF11},
    {"Alt+Return", KeyRole::kComfort, kKeyReturn, kAlt},
    {"Return", KeyRole::kBox, kKeyReturn},
    {"Space", KeyRole::kBox, kKeySpace},
    {"Escape", KeyRole::kBox, kKeyEscape},
    {"Ctrl+Q", KeyRole::kQuit, kKeyQ, kCtrl},
};

}  // namespace squirmaloo
