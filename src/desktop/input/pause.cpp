/*
 * Each change compares the combined state before and after: toggling the player's pause while
 * minimised returns false.
 */
#include "desktop/input/pause.h"

namespace squirmaloo {

bool Pause::TogglePlayer() {
  const bool was = paused();
  by_player_ = !by_player_;
  return paused() != was;
}

bool Pause::SetMinimised(bool minimised) {
  const bool was = paused();
  by_minimise_ = minimised;
  return paused() != was;
}

}  // namespace squirmaloo
