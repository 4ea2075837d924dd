// The keys of the player's comforts, which the game logic never sees: F1 or ? for the help
// veil, M to mute, - and + (and the keypad's) for the volume, F11 or Alt+Return for fullscreen.
// Like every key of the game they act when released. Key codes as keys.h gives them.
#pragma once

#include <cstdint>

namespace squirmaloo {

enum class Comfort { kNone, kHelp, kMute, kQuieter, kLouder, kFullscreen };

// What the release of `key_code` with `shift` (1 Shift, 2 Ctrl, 4 Alt) asks for.
Comfort ComfortOf(std::int16_t key_code, std::int16_t shift);

// Whether the release puts the help veil away, besides F1 and ?: a key the veil names for play
// (the arrows, P, Pause) or one a player tries on any veil (Escape, Return, Space). Its only
// effect is that: the game goes on, and the key does nothing more.
bool PutsHelpAway(std::int16_t key_code);

}  // namespace squirmaloo
