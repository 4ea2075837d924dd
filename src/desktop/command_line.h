// The game's command line: `--record FILE`, `--watch FILE`, `--no-settings`, `--help` (`-h`),
// `--version`. Called by main before any
// window opens, so help, version and mistakes are answered without one.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace squirmaloo {

struct CommandLine {
  std::string record_path;         // empty: the game is not recorded
  std::string watch_path;          // a recorded game to watch instead of playing ("-": stdin)
  bool keep_settings = true;       // false: --no-settings
  std::optional<int> exit_status;  // set when the answer is given and the game must not start
};

// Reads the arguments. `--help` and `--version` print to `out` (status 0); a mistake is one
// line on `err` (status 2).
CommandLine ReadCommandLine(int argc, const char* const* argv, std::ostream& out,
                            std::ostream& err);

}  // namespace squirmaloo
