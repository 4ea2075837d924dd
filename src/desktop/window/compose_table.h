// The game reads key releases, never text, so it needs none of the Compose table libX11 reads
// when SDL opens the window's input method: half a megabyte, parsed twice, about a tenth of the
// time to the first frame. While the window opens, XCOMPOSEFILE names an empty file for the game
// alone; it is put back as it was when the window is open, so the programs the game starts (the
// game-over box) and the player's other programs read their own table. Only where the window
// can only be an X11 one: xkbcommon, which reads the same variable for a Wayland window, refuses
// an empty file with a line on stderr.
#pragma once

#include <optional>
#include <string>

namespace squirmaloo {

// Whether the environment leaves SDL no video driver but X11: it is asked for, or no Wayland
// compositor is named.
bool OnlyX11Named();

class ComposeTableLeftOut {
 public:
  // Leaves the table out when `x11_only` holds, else does nothing.
  explicit ComposeTableLeftOut(bool x11_only);
  ~ComposeTableLeftOut();
  ComposeTableLeftOut(const ComposeTableLeftOut&) = delete;
  ComposeTableLeftOut& operator=(const ComposeTableLeftOut&) = delete;

 private:
  bool left_out_;
  std::optional<std::string> before_;  // XCOMPOSEFILE as it was, if it was set
};

}  // namespace squirmaloo
