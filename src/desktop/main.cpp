// Squirmaloo: steer the worms with the Left and Right arrow keys (or keys of the player's own),
// or watch a game recorded.
#include <cstdio>
#include <string>
#include <utility>

#include "desktop/command_line.h"
#include "desktop/game_loop.h"
#include "desktop/settings/settings_file.h"
#include "desktop/watched_game.h"
#include "desktop/system/translation.h"
#include "playfield/layout.h"

int main(int argc, char** argv) {
  squirmaloo::UseTranslations();
  // --help names the keys the settings choose.
  const auto keys_in_use = [](bool keep_settings) {
    return keep_settings ? squirmaloo::SettingsStore(squirmaloo::SettingsPath()).settings().keys
                         : squirmaloo::SteeringKeys{};
  };
  const squirmaloo::CommandLine command = squirmaloo::ReadCommandLine(argc, argv, keys_in_use);
  std::fputs(command.out.c_str(), stdout);
  std::fputs(command.err.c_str(), stderr);
  if (command.exit_status) return *command.exit_status;
  squirmaloo::SettingsStore settings = command.keep_settings
                                           ? squirmaloo::SettingsStore(squirmaloo::SettingsPath())
                                           : squirmaloo::SettingsStore();
  if (!command.watch_path.empty()) {
    std::string error;
    const auto watched = squirmaloo::ReadWatchedGame(command.watch_path, error);
    if (!watched) {
      std::fputs(error.c_str(), stderr);
      return 2;
    }
    return squirmaloo::RunWatch(*watched, {}, std::move(settings));
  }
  return squirmaloo::RunGame(squirmaloo::StartUp(), command.record_path, {}, std::move(settings));
}
