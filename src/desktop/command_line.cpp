/*
 * Turns the program's arguments into one CommandLine value. A single pass from left to right notes
 * flags and file paths; a mistake ends it at once through Mistake, so only the first one met is
 * reported. Help and version are merely noted in the pass and answered after it, so a bad argument
 * behind --help still gives an error. When neither was asked for and nothing was wrong,
 * exit_status stays unset and the game may start.
 */
#include "desktop/command_line.h"

#include <string_view>

#include "desktop/system/translation.h"
#include "document/one_line.h"

namespace squirmaloo {

namespace {

// Translators: keep the options as they are and their descriptions lined up.
constexpr const char* kUsage = TrLater(
    "Usage: squirmaloo [--record FILE | --watch FILE] [--no-settings]\n"
    "Steer the worms by releasing the Left and Right arrow keys.\n"
    "\n"
    "  --record FILE  write this game to FILE as a replay document, at least once a second\n"
    "                 and when the game ends; squirmaloo-replay FILE plays it again\n"
    "  --watch FILE   watch the game recorded in FILE (- for standard input) as it went\n"
    "  --no-settings  neither read nor write the settings file\n"
    "  --help         print this help and exit\n"
    "  -h             the same as --help\n"
    "  --version      print the version and exit\n");

// Translators: keep the options and keys as they are and their descriptions lined up.
constexpr const char* kComforts = TrLater(
    "\n"
    "Keys (each acts when released):\n"
    "  Left, Right      turn every worm's head a quarter turn left or right\n"
    "  P, Pause         pause and resume\n"
    "  F1, ?            how to play, and back to the game\n"
    "  M                mute and unmute the sound\n"
    "  -, +             the sound quieter or louder, in eight steps (the keypad's too)\n"
    "  F11, Alt+Return  fullscreen and back\n"
    "  Ctrl+Q           quit (when pressed), as closing the window does\n"
    "A game controller's d-pad (or left stick) turns, its Start pauses.\n"
    "The game-over box closes when Return, Enter, Space or Escape is pressed, when its OK\n"
    "is clicked, or when a game controller's A or Start is pressed.\n"
    "While a game is watched (--watch): Space or P pauses and goes on, . (or Right\n"
    "while paused) one event on, [ and ] half and double the speed, Home and End go to\n"
    "the start and the end, Left and Right 5 s back and on, Escape leaves.\n"
    "\n"
    "Settings (volume, mute, the help seen, the window's size) are kept in\n"
    "$XDG_CONFIG_HOME/squirmaloo/settings.ini, or ~/.config/squirmaloo/settings.ini.\n");

// The option naming a FILE that `argument` is (`--record`, `--watch`, as OPTION FILE or
// OPTION=FILE), or "".
std::string FileOption(std::string_view argument) {
  // The name must be the whole argument or be followed by "=": --recorder matches neither option,
  // while --record= matches and is turned down by the caller for its empty FILE.
  for (const std::string_view option : {"--record", "--watch"}) {
    if (argument == option || (argument.starts_with(option) && argument.substr(option.size()).starts_with("="))) {
      return std::string(option);
    }
  }
  return {};
}

// Translators: keep "left = a" and "right = d" as they are: they are lines of the file.
constexpr const char* kChoosingKeys = TrLater(
    "Other keys may turn the worms: lines such as left = a and right = d there.\n");

// Translators: each %s is a key's name, the left turn's first.
constexpr const char* kKeysInUse = TrLater("The settings name the keys that steer: %s turns left, %s turns right.\n");

// Starts from a fresh CommandLine, so paths and flags read before the mistake are dropped.
CommandLine Mistake(const std::string& what) {
  CommandLine mistake;
  mistake.err = "squirmaloo: " + OneLine(what) + " (see squirmaloo --help)\n";
  mistake.exit_status = 2;
  return mistake;
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv, const KeysInUse& keys_in_use) {
  CommandLine command;
  bool help = false;
  bool version = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else if (argument == "--no-settings") {
      command.keep_settings = false;
    } else if (const auto option = FileOption(argument); !option.empty()) {
      // A reference into `command`, so the lines below serve both options. An empty path also
      // means "not given yet", so the check for a repeated option relies on empty FILEs being
      // refused.
      std::string& path = option == "--record" ? command.record_path : command.watch_path;
      if (!path.empty()) return Mistake(option + " given twice");
      if (argument == option) {
        // Takes the next argument whatever it looks like: `--watch -` yields "-", and `--record
        // --help` takes --help as the FILE. With nothing left, path stays empty and is reported
        // below.
        if (i + 1 < argc) path = argv[++i];
      } else {
        // Skips the name and the first "=" only: --record=a=b drops 8 + 1 characters and leaves
        // a=b.
        path = argument.substr(option.size() + 1);
      }
      if (path.empty()) return Mistake(option + " needs a FILE");
    } else if (argument.starts_with("-")) {
      // A lone "-" also ends here unless an option before it took it as its FILE.
      return Mistake("unknown option '" + std::string(argument) + "'");
    } else {
      return Mistake("unexpected argument '" + std::string(argument) + "'");
    }
  }
  // A game watched is recorded already, and runs nothing of its own to record.
  if (!command.record_path.empty() && !command.watch_path.empty() && !help && !version) return Mistake("--watch and --record cannot be combined");
  // Help wins when --version is given too.
  if (help) {
    command.out = std::string(Tr(kUsage)) + Tr(kComforts) + Tr(kChoosingKeys);
    // Asked after the pass, so --no-settings counts even behind --help. Calling an empty
    // std::function would throw, hence the default keys when the caller gave none.
    const SteeringKeys keys = keys_in_use ? keys_in_use(command.keep_settings) : SteeringKeys{};
    if (keys.chosen()) command.out += WithKeyNames(Tr(kKeysInUse), keys);
    command.exit_status = 0;
  } else if (version) {
    // The macros must be string literals, since they are joined to their neighbours at compile
    // time.
    command.out = "squirmaloo " SQUIRMALOO_VERSION "\nHome page: " SQUIRMALOO_HOMEPAGE
                  "\nReport bugs: " SQUIRMALOO_BUG_REPORTS "\n";
    command.exit_status = 0;
  }
  return command;
}

}  // namespace squirmaloo
