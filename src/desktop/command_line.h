// The game's command line: `--record FILE`, `--watch FILE`, `--no-settings`, `--help` (`-h`),
// `--version`. Called by main before any
// window opens, so help, version and mistakes are answered without one.
#pragma once

#include <optional>
#include <string>

namespace squirmaloo {

struct CommandLine {
  std::string record_path;         // empty: the game is not recorded
  std::string watch_path;          // a recorded game to watch instead of playing ("-": stdin)
  bool keep_settings = true;       // false: --no-settings
  std::optional<int> exit_status;  // set when the answer is given and the game must not start
  std::string out;                 // what main prints on stdout: the help or the version
  std::string err;                 // what it prints on stderr: a mistake, in one line
};

// Reads the arguments. `--help` and `--version` answer in `out` (status 0); a mistake is one
// line in `err` (status 2). Text, not streams: a C++ stream anywhere in the game would set up
// the C++ locales at every start, some 0.6 MB of memory.
CommandLine ReadCommandLine(int argc, const char* const* argv);

}  // namespace squirmaloo
