// Where the settings are kept and keeping them: $XDG_CONFIG_HOME/squirmaloo/settings.ini, or
// ~/.config/squirmaloo/settings.ini when that is not set. Nothing about the file may stop the
// game: a missing, unreadable, empty, oversized or garbled file gives the defaults without a
// word, and is written afresh on the next change. Owned by RunGame; the event loop tells it
// every change.
#pragma once

#include <optional>
#include <string>

#include "desktop/settings/settings.h"

namespace squirmaloo {

// The file's path from the environment; empty when there is no home to keep it in.
std::string SettingsPath();

class SettingsStore {
 public:
  // Settings that are not kept (--no-settings, and the test scenes): the defaults, with the
  // help veil taken as seen.
  SettingsStore();
  // Reads the file at `path` now.
  explicit SettingsStore(std::string path);

  // Any file there at all, even one that could not be used, means the player has been here
  // before: only with none is `help_seen` false, unless the file says so.
  const Settings& settings() const { return settings_; }

  // Keeps `settings`: what differs from the settings before is written over the file as it is
  // now, read again and replaced whole (never left half written), so a change another game made
  // meanwhile to another setting stands. When it cannot be written the game says so on stderr
  // once and plays on; what it held is written with the next change.
  void Change(const Settings& settings);

 private:
  // Which settings this game has changed and not yet written.
  struct Unwritten {
    bool volume = false;
    bool muted = false;
    bool help_seen = false;
    bool window = false;
    bool Any() const { return volume || muted || help_seen || window; }
  };

  std::string path_;  // empty: nothing is kept
  Settings settings_;
  Unwritten unwritten_;
  bool complained_ = false;
};

}  // namespace squirmaloo
