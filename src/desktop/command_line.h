// The game's command line: `--record FILE`, `--watch FILE`, `--no-settings`, `--help` (`-h`),
// `--version`. Called by main before any
// window opens, so help, version and mistakes are answered without one.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "session/steering_keys.h"

namespace squirmaloo {

struct CommandLine {
  std::string record_path;         // empty: the game is not recorded
  std::string watch_path;          // a recorded game to watch instead of playing ("-": stdin)
  bool keep_settings = true;       // false: --no-settings
  std::optional<int> exit_status;  // set when the answer is given and the game must not start
  std::string out;                 // what main prints on stdout: the help or the version
  std::string err;                 // what it prints on stderr: a mistake, in one line
};

// The keys that steer as the settings name them, read only when --help asks; false for
// --no-settings.
using KeysInUse = std::function<SteeringKeys(bool keep_settings)>;

// Reads the arguments. `--help` and `--version` answer in `out` (status 0), --help naming the
// keys that steer when `keys_in_use` gives others than the arrows; a mistake is one line in `err`
// (status 2). Text, not streams: a C++ stream anywhere in the game would set up the C++ locales
// at every start, some 0.6 MB of memory.
CommandLine ReadCommandLine(int argc, const char* const* argv, const KeysInUse& keys_in_use = {});

}  // namespace squirmaloo
