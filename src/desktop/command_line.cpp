#include "desktop/command_line.h"

#include <ostream>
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

// Translators: keep "left = a" and "right = d" as they are: they are lines of the file.
constexpr const char* kChoosingKeys = TrLater(
    "Other keys may turn the worms: lines such as left = a and right = d there.\n");

// Translators: each %s is a key's name, the left turn's first.
constexpr const char* kKeysInUse = TrLater("The settings name the keys that steer: %s turns left, %s turns right.\n");

CommandLine Mistake(std::ostream& err, const std::string& what) {
  err << "squirmaloo: " << OneLine(what) << " (see squirmaloo --help)\n";
  CommandLine mistake;
  mistake.exit_status = 2;
  return mistake;
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv, std::ostream& out,
                            std::ostream& err, const KeysInUse& keys_in_use) {
  CommandLine command;
  bool help = false;
  bool version = false;
  bool recording = false;
  bool watching = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else if (argument == "--no-settings") {
      command.keep_settings = false;
    } else if (argument == "--record" || argument.starts_with("--record=")) {
      if (recording) return Mistake(err, "--record given twice");
      std::string_view path;
      if (argument == "--record") {
        if (i + 1 >= argc) return Mistake(err, "--record needs a FILE");
        path = argv[++i];
      } else {
        path = argument.substr(std::string_view("--record=").size());
      }
      if (path.empty()) return Mistake(err, "--record needs a FILE");
      command.record_path = path;
      recording = true;
    } else if (argument == "--watch" || argument.starts_with("--watch=")) {
      if (watching) return Mistake(err, "--watch given twice");
      std::string_view path;
      if (argument == "--watch") {
        if (i + 1 >= argc) return Mistake(err, "--watch needs a FILE");
        path = argv[++i];
      } else {
        path = argument.substr(std::string_view("--watch=").size());
      }
      if (path.empty()) return Mistake(err, "--watch needs a FILE");
      command.watch_path = path;
      watching = true;
    } else if (argument.starts_with("-")) {
      return Mistake(err, "unknown option '" + std::string(argument) + "'");
    } else {
      return Mistake(err, "unexpected argument '" + std::string(argument) + "'");
    }
  }
  // A game watched is recorded already, and runs nothing of its own to record.
  if (recording && watching && !help && !version) return Mistake(err, "--watch and --record cannot be combined");
  if (help) {
    out << Tr(kUsage) << Tr(kComforts) << Tr(kChoosingKeys);
    const SteeringKeys keys = keys_in_use ? keys_in_use(command.keep_settings) : SteeringKeys{};
    if (keys.chosen()) out << WithKeyNames(Tr(kKeysInUse), keys);
    command.exit_status = 0;
  } else if (version) {
    out << "squirmaloo " << SQUIRMALOO_VERSION << '\n'
        << "Home page: " << SQUIRMALOO_HOMEPAGE << '\n'
        << "Report bugs: " << SQUIRMALOO_BUG_REPORTS << '\n';
    command.exit_status = 0;
  }
  return command;
}

}  // namespace squirmaloo
