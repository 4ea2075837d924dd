// Pausing the game in the page, which the game logic never learns of: the player pauses and
// resumes with P or Pause, and the game also pauses while its tab is hidden and while the help
// veil is up.
#pragma once

#include <cstdint>

namespace squirmaloo {

constexpr std::int16_t kKeyP = 80;
constexpr std::int16_t kKeyPause = 19;

class PagePause {
 public:
  static bool IsPauseKey(std::int16_t key_code) { return key_code == kKeyP || key_code == kKeyPause; }

  // Each returns whether the game's paused state changed.
  bool TogglePlayer() { return Set(by_player_, !by_player_); }
  bool SetHidden(bool hidden) { return Set(by_hidden_, hidden); }
  bool SetHelp(bool shown) { return Set(by_help_, shown); }
  bool help() const { return by_help_; }

  // A player's pause outlasts a hidden tab: showing it again leaves it paused.
  bool paused() const { return by_player_ || by_hidden_ || by_help_; }

 private:
  bool Set(bool& flag, bool value) {
    const bool was = paused();
    flag = value;
    return paused() != was;
  }

  bool by_player_ = false;
  bool by_hidden_ = false;
  bool by_help_ = false;
};

}  // namespace squirmaloo
