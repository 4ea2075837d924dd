// A test-only program: the real game on the real SDL platform, started from a state read from a
// replay document (standard input) instead of the stored layout, so a test can begin its scene
// wherever it needs: one tick before a head touches rotten food, a worm to pause, parts in the
// hidden strip, a row that splits at one release. It also prints the text of every game-over box
// it shows.
// `--record FILE` records the game as the game's own option does, its crafted start included;
// `--watch FILE` watches a recorded game instead, as the game's own option does, and prints the
// verdict's box as it opens.
// Its settings are the player's, as the game's own.
#include <cstdio>
#include <string>

#include "desktop/game_loop.h"
#include "desktop/settings/settings_file.h"
#include "desktop/watched_game.h"
#include "scene_start.h"

namespace {

// The box's text as it opens: a test cannot read the drawn text back from the screen.
void Print(const std::string& text) {
  std::printf("message box: %s\n", text.c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--watch") {
    std::string error;
    const auto watched = squirmaloo::ReadWatchedGame(argv[2], error);
    if (!watched) {
      std::fputs(error.c_str(), stderr);
      return 2;
    }
    return squirmaloo::RunWatch(*watched, Print, squirmaloo::SettingsStore(squirmaloo::SettingsPath()));
  }
  const auto record_path = squirmaloo::testing::RecordArgument(argc, argv, "scene");
  if (!record_path) return 2;
  const auto field = squirmaloo::testing::ReadSceneStart("scene");
  if (!field) return 2;
  return squirmaloo::RunGame(*field, *record_path, Print,
                             squirmaloo::SettingsStore(squirmaloo::SettingsPath()));
}
