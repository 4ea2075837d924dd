#include "desktop/command_line.h"

#include <string_view>

#include "desktop/system/translation.h"
#include "document/one_line.h"

namespace squirmaloo {

namespace {

// Translators: keep the options as they are and their descriptions lined up.
constexpr const char* kUsage = TrLater(
    "Usage: squirmaloo [--record FILE] [--no-settings]\n"
    "Steer the worms by releasing the Left and Right arrow keys.\n"
    "\n"
    "  --record FILE  write this game to FILE as a replay document, at least once a second\n"
    "                 and when the game ends; squirmaloo-replay FILE plays it again\n"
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
    "A game controller's d-pad (or left stick) turns, its Start pauses.\n"
    "The game-over box closes when Return, Enter, Space or Escape is pressed, when its OK\n"
    "is clicked, or when a game controller's A or Start is pressed.\n"
    "\n"
    "Settings (volume, mute, the help seen, the window's size) are kept in\n"
    "$XDG_CONFIG_HOME/squirmaloo/settings.ini, or ~/.config/squirmaloo/settings.ini.\n");

CommandLine Mistake(const std::string& what) {
  CommandLine mistake;
  mistake.err = "squirmaloo: " + OneLine(what) + " (see squirmaloo --help)\n";
  mistake.exit_status = 2;
  return mistake;
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CommandLine command;
  bool help = false;
  bool version = false;
  bool recording = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else if (argument == "--no-settings") {
      command.keep_settings = false;
    } else if (argument == "--record" || argument.starts_with("--record=")) {
      if (recording) return Mistake("--record given twice");
      std::string_view path;
      if (argument == "--record") {
        if (i + 1 >= argc) return Mistake("--record needs a FILE");
        path = argv[++i];
      } else {
        path = argument.substr(std::string_view("--record=").size());
      }
      if (path.empty()) return Mistake("--record needs a FILE");
      command.record_path = path;
      recording = true;
    } else if (argument.starts_with("-")) {
      return Mistake("unknown option '" + std::string(argument) + "'");
    } else {
      return Mistake("unexpected argument '" + std::string(argument) + "'");
    }
  }
  if (help) {
    command.out = std::string(Tr(kUsage)) + Tr(kComforts);
    command.exit_status = 0;
  } else if (version) {
    command.out = "squirmaloo " SQUIRMALOO_VERSION "\nHome page: " SQUIRMALOO_HOMEPAGE
                  "\nReport bugs: " SQUIRMALOO_BUG_REPORTS "\n";
    command.exit_status = 0;
  }
  return command;
}

}  // namespace squirmaloo
