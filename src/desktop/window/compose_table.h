// The game reads key releases, never text, so it needs none of the Compose table that libX11 (for
// an X11 window) or xkbcommon (for a Wayland one) reads while SDL opens the window: half a
// megabyte parsed, a tenth or more of the time to the first frame. While the window opens,
// XCOMPOSEFILE names a table of no sequences, held in memory for the game alone; it is put back
// as it was once the window is open, so the programs the game starts and the player's other
// programs read their own table.
#pragma once

#include <optional>
#include <string>

namespace squirmaloo {

class ComposeTableLeftOut {
 public:
  ComposeTableLeftOut();
  ~ComposeTableLeftOut();
  ComposeTableLeftOut(const ComposeTableLeftOut&) = delete;
  ComposeTableLeftOut& operator=(const ComposeTableLeftOut&) = delete;

 private:
  int table_ = -1;                     // the empty table's file, or -1 when none could be made
  std::optional<std::string> before_;  // XCOMPOSEFILE as it was, if it was set
};

}  // namespace squirmaloo
