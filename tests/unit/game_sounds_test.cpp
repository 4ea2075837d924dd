// The handlers play only the sounds of the game's list (src/sounds/game_sounds.h), the files the
// build synthesises and installs and both front ends load: a sound played outside it is silence
// in the game. The handlers run as every replay fixture drives them, and between them the
// fixtures play each sound of the list, so none is listed that nothing plays.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "replay/replay.h"
#include "sounds/game_sounds.h"

namespace squirmaloo {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(GameSoundsTest, TheFixturesPlayEverySoundOfTheListAndNoOther) {
  std::set<std::string> listed;
  for (const GameSound& sound : kGameSounds) listed.insert(sound.file_name);

  std::set<std::string> played;
  int runs = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(REPLAY_CASES_DIR)) {
    if (entry.path().extension() != ".json") continue;
    const nlohmann::json fixture = nlohmann::json::parse(ReadFile(entry.path()));
    std::string document;
    if (fixture.contains("input")) {
      document = fixture["input"].dump();
    } else if (fixture.contains("input_text")) {
      document = fixture["input_text"].get<std::string>();
    } else {
      continue;  // bad documents only: no handler runs
    }
    const ReplayRun run = Replay(document);
    ++runs;
    for (const SoundRun& sound : run.platform.sounds) {
      EXPECT_EQ(listed.count(sound.file_name), 1u)
          << entry.path().filename() << " plays " << sound.file_name << ", which the list does not name";
      played.insert(sound.file_name);
    }
  }
  ASSERT_GT(runs, 0) << "no fixture in " << REPLAY_CASES_DIR;
  EXPECT_EQ(played, listed) << "the sounds the fixtures play, and the list";
}

}  // namespace
}  // namespace squirmaloo
