// Why the game is paused, which the game logic never learns of: the player paused it (P, Pause,
// a controller's Start), it is out of sight (a minimised window, a hidden tab), the help veil is
// up, or a page waits for its player (at load, and after its focus was lost or it was out of
// sight). The session stops the timers' clock while paused and lets no key through.
#pragma once

namespace squirmaloo {

class Pause {
 public:
  // Each returns whether the game's paused state changed.
  bool TogglePlayer() { return Set(by_player_, !by_player_); }
  bool SetOutOfSight(bool out_of_sight) { return Set(by_out_of_sight_, out_of_sight); }
  bool SetHelp(bool shown) { return Set(by_help_, shown); }
  bool SetWaiting(bool waiting) { return Set(by_waiting_, waiting); }
  bool help() const { return by_help_; }
  bool waiting() const { return by_waiting_; }
  bool by_player() const { return by_player_; }

  // A player's pause outlasts being out of sight: shown again, the game stays paused.
  bool paused() const { return by_player_ || by_out_of_sight_ || by_help_ || by_waiting_; }

 private:
  bool Set(bool& flag, bool value) {
    const bool was = paused();
    flag = value;
    return paused() != was;
  }

  bool by_player_ = false;
  bool by_out_of_sight_ = false;
  bool by_help_ = false;
  bool by_waiting_ = false;
};

}  // namespace squirmaloo
