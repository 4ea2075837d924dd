// Pausing the game, an addition the game logic never learns of: the player pauses and resumes
// with P, the Pause key or a controller's Start, and the game also pauses while its window is
// minimised and while the help veil is up. The event loop stops the timers' clock while paused and lets no key through.
#pragma once

#include <cstdint>

namespace squirmaloo {

// P and Pause, as key codes.
constexpr std::int16_t kKeyP = 80;
constexpr std::int16_t kKeyPause = 19;

class Pause {
 public:
  static bool IsPauseKey(std::int16_t key_code) { return key_code == kKeyP || key_code == kKeyPause; }

  // The player's own pause; returns whether the game's paused state changed.
  bool TogglePlayer() {
    const bool was = paused();
    by_player_ = !by_player_;
    return paused() != was;
  }
  // Paused while minimised; returns whether the game's paused state changed.
  bool SetMinimised(bool minimised) {
    const bool was = paused();
    by_minimise_ = minimised;
    return paused() != was;
  }
  // Paused while the help veil is up; returns whether the game's paused state changed.
  bool SetHelp(bool shown) {
    const bool was = paused();
    by_help_ = shown;
    return paused() != was;
  }
  bool help() const { return by_help_; }

  // A player's pause outlasts a minimise: restoring the window leaves it paused.
  bool paused() const { return by_player_ || by_minimise_ || by_help_; }

 private:
  bool by_player_ = false;
  bool by_minimise_ = false;
  bool by_help_ = false;
};

}  // namespace squirmaloo
