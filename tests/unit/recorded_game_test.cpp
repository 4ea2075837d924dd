// A game recorded while it is played (the desktop loop's calls, made here on the headless
// platform) must replay to exactly its end, and a changed expectation must be named.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "document/recorded_game.h"
#include "form_events.h"
#include "platform/headless_platform.h"
#include "playfield/layout.h"
#include "replay/driver.h"
#include "support/board.h"
#include "support/timer_indices.h"

namespace squirmaloo {
namespace {

using nlohmann::json;

// Plays like the event loop: ticks, food ticks on their beat, random key releases, one resize;
// every event recorded as the loop records it.
struct PlayedGame {
  Playfield field = StartUp();
  HeadlessPlatform platform;
  RecordedGame game = BeginRecording(field);

  void Timer(std::size_t index) {
    FireTimer(index, field, platform);
    RecordTimer(game, index);
  }
  void KeyUp(std::int16_t code, std::int16_t shift) {
    FireKeyUp(field, code, shift);
    RecordKeyUp(game, code, shift);
  }
  void Resize(float width, float height) {
    platform.width = width;
    platform.height = height;
    RecordWindowSize(game, {width, height});
  }
  std::string Document() const { return RecordedDocument(game, field, platform.ended); }
};

using testing::kBoom;
using testing::kFood;
using testing::kShake;
using testing::kTick;

// From the start-up state, or from a worm of six parts, which bites itself on a double release.
PlayedGame PlayRandomly(unsigned seed, int ticks, bool long_worm) {
  PlayedGame played;
  if (long_worm) {
    std::vector<Shape> parts;
    for (int i = 0; i < 6; ++i) parts.push_back(testing::Part(3000 + 405.0f * i, 3000));
    testing::SetParts(played.field, parts, std::vector<std::string>(6, "West"));
    played.game = BeginRecording(played.field);
  }
  std::mt19937 keys(seed);
  for (int t = 1; t <= ticks && !played.platform.ended; ++t) {
    if (t % 30 == 0) played.Timer(kFood);
    played.Timer(kTick);
    if (t == ticks / 2) played.Resize(6120.5f, 9000);
    const std::int16_t key = keys() % 2 ? 37 : 39;
    const std::int16_t shift = static_cast<std::int16_t>(keys() % 8);
    switch (keys() % 16) {
      case 0: case 1: case 2: played.KeyUp(key, shift); break;
      case 3: played.KeyUp(key, shift); played.KeyUp(key, 0); break;
      case 4: played.KeyUp(38, shift); break;
      default: break;
    }
    // Once the worm is dying, the shake and the explosion run as the loop would run them.
    if (played.field.Shake.Enabled) played.Timer(kShake);
    if (played.field.BOOM.Enabled) played.Timer(kBoom);
  }
  return played;
}

// The whole driver run on a document: its output, and the line naming the first difference
// from `expect` (without the program's name), empty when it replayed to its end.
struct Replayed {
  json output;
  std::string difference;
};

Replayed ReplayOf(const std::string& document) {
  const DriverOutcome outcome = RunDriverInProcess(document);
  Replayed replayed;
  if (outcome.status != 0 && outcome.status != 1) {
    ADD_FAILURE() << "exit " << outcome.status << ": " << outcome.err;
    return replayed;
  }
  replayed.output = json::parse(outcome.out);
  const std::string prefix = "squirmaloo-replay: ";
  if (outcome.status == 1) {
    EXPECT_EQ(outcome.err.rfind(prefix, 0), 0u) << outcome.err;
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
    replayed.difference = outcome.err.substr(prefix.size(), outcome.err.size() - prefix.size() - 1);
  } else {
    EXPECT_EQ(outcome.err, "");
  }
  return replayed;
}

std::string DifferenceOf(const std::string& document) { return ReplayOf(document).difference; }

TEST(RecordedGame, RandomGamesReplayToTheirEnd) {
  int split = 0;
  int ended = 0;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    const PlayedGame played = PlayRandomly(seed, 900, seed % 2 == 0);
    const auto [output, difference] = ReplayOf(played.Document());
    EXPECT_EQ(difference, "") << "seed " << seed;
    EXPECT_EQ(output["ended"], played.platform.ended) << "seed " << seed;
    json sounds = json::array();
    for (const SoundRun& run : played.platform.sounds) {
      for (std::uint64_t i = 0; i < run.plays; ++i) sounds.push_back(run.file_name);
    }
    EXPECT_EQ(output["sounds"], sounds) << "seed " << seed;
    split += output["state"]["Worms"] != "0";
    ended += played.platform.ended;
  }
  // The games must reach what a real game reaches, or they prove little.
  EXPECT_GT(split, 0);
  EXPECT_GT(ended, 0);
}

TEST(RecordedGame, HasNoStartStateNorRandomValuesFromTheStartUp) {
  const json document = json::parse(PlayRandomly(3, 40, false).Document());
  EXPECT_FALSE(document.contains("state"));
  EXPECT_FALSE(document.contains("random"));
  EXPECT_TRUE(document.contains("expect"));
}

TEST(RecordedGame, EventsInTheirDocumentForm) {
  PlayedGame played;
  played.Timer(kTick);
  played.KeyUp(37, 1);
  played.Resize(8340, 6630);  // the start-up size: no change, no event
  played.Resize(9000, 6630);
  played.Resize(9000, 6630);
  played.Timer(kFood);
  played.Resize(3315.5f, 100000);
  played.Timer(kShake);
  played.Timer(kBoom);
  const json document = json::parse(played.Document());
  EXPECT_EQ(document["events"], json({"tick", "keyup 37 1", "resize 9000 6630", "food",
                                      "resize 3315.5 100000", "shake", "boom"}));
  EXPECT_EQ(document["expect"]["state"]["Width"], 3315.5);
  EXPECT_EQ(document["expect"]["ended"], false);
}

TEST(RecordedGame, AnEmptyGameIsAValidDocument) {
  const PlayedGame played;
  EXPECT_EQ(DifferenceOf(played.Document()), "");
  EXPECT_EQ(json::parse(played.Document())["events"], json::array());
}

TEST(RecordedGame, ACraftedStartIsKept) {
  PlayedGame played;
  testing::SetParts(played.field, {testing::Part(3000, 3000), testing::Part(3405, 3000)},
                    {"West", "West"});
  played.game = BeginRecording(played.field);
  for (int t = 0; t < 12; ++t) played.Timer(kTick);
  const json document = json::parse(played.Document());
  ASSERT_TRUE(document.contains("state"));
  EXPECT_EQ(document["state"]["Parts"], "1");
  EXPECT_EQ(DifferenceOf(played.Document()), "");
}

TEST(RecordedGame, ADyingGameReplaysAsEnded) {
  PlayedGame played;
  played.field.Food[0].FillColor = kMagenta;  // rotten, in the worm's way
  played.game = BeginRecording(played.field);
  for (int t = 0; t < 400 && !played.platform.ended; ++t) {
    if (played.field.MoveWorm.Enabled) played.Timer(kTick);
    if (played.field.Shake.Enabled) played.Timer(kShake);
    if (played.field.BOOM.Enabled) played.Timer(kBoom);
  }
  ASSERT_TRUE(played.platform.ended);
  const auto [output, difference] = ReplayOf(played.Document());
  EXPECT_EQ(difference, "");
  EXPECT_EQ(output["ended"], true);
  EXPECT_EQ(output["messages"].size(), 1u);
}

// Changes to the expectation of one recorded game, and the line that names each.
struct Changed {
  const char* about;
  void (*change)(json& expect);
  const char* difference;
};

const Changed kChanges[] = {
    {"a part's place", [](json& e) { e["state"]["Worm"][1]["Left"] = 1200; },
     "differs from expect at state.Worm[1].Left: "},
    {"the first field in the output order wins", [](json& e) {
       e["state"]["Worm"][1]["Top"] = 1;
       e["state"]["Food"][0]["Left"] = 1;
       e["state"]["Width"] = 9000;
     },
     "differs from expect at state.Width: 8340 != 9000"},
    {"Worms comes before Foodnum", [](json& e) {
       e["state"]["Foodnum"] = "1";
       e["state"]["Food"].push_back(e["state"]["Food"][0]);
       e["state"]["Worms"] = "1";
       e["state"]["WormHead"].push_back(0);
     },
     "differs from expect at state.Worms: \"0\" != \"1\""},
    {"a counter's text", [](json& e) {
       e["state"]["Parts"] = "2";
       e["state"]["Worm"].push_back(e["state"]["Worm"][0]);
       e["state"]["PartDir"].push_back("West");
     },
     "differs from expect at state.Parts: \"1\" != \"2\""},
    {"a heading", [](json& e) { e["state"]["PartDir"][1] = ""; },
     "differs from expect at state.PartDir[1]: \"West\" != \"\""},
    {"a timer", [](json& e) { e["state"]["BOOM"] = true; },
     "differs from expect at state.BOOM: false != true"},
    {"the end", [](json& e) { e["ended"] = true; }, "differs from expect at ended: false != true"},
};

TEST(Expect, TheFirstDifferingFieldIsNamedWithBothValues) {
  PlayedGame played;
  for (int t = 0; t < 8; ++t) played.Timer(kTick);  // eats food 0: two parts
  const json recorded = json::parse(played.Document());
  ASSERT_EQ(recorded["expect"]["state"]["Parts"], "1");
  for (const Changed& changed : kChanges) {
    json document = recorded;
    changed.change(document["expect"]);
    const std::string difference = DifferenceOf(document.dump());
    EXPECT_EQ(difference.rfind(changed.difference, 0), 0u)
        << changed.about << ": " << difference;
  }
}

TEST(Expect, NumbersCompareAsSingleValuesAndColoursInEitherCase) {
  PlayedGame played;
  for (int t = 0; t < 3; ++t) played.Timer(kTick);
  json document = json::parse(played.Document());
  const float left = document["expect"]["state"]["Worm"][0]["Left"].get<float>();
  document["expect"]["state"]["Worm"][0]["Left"] = static_cast<double>(left) + 1e-5;
  document["expect"]["state"]["Food"][0]["FillColor"] = "#FF0000";
  EXPECT_EQ(DifferenceOf(document.dump()), "");
}

TEST(Expect, NoDifferenceWithoutExpect) {
  EXPECT_EQ(DifferenceOf(R"({"events": ["tick"]})"), "");
}

// --verify: the statuses of the full run, but only the verdict, one line on one stream.
TEST(Verify, OneLineForTheVerdictAndTheUsualStatuses) {
  PlayedGame played;
  for (int t = 0; t < 8; ++t) played.Timer(kTick);
  played.KeyUp(37, 0);
  played.Timer(kFood);
  json changed = json::parse(played.Document());
  changed["expect"]["state"]["Worm"][0]["Top"] = 1;
  struct Case {
    const char* about;
    std::string document;
    int status;
    std::string out;
    std::string err_start;
  };
  const Case cases[] = {
      {"a recorded game met", played.Document(), 0,
       "game.json: replays to its recorded end (10 events)\n", ""},
      {"no expect", R"({"events": ["tick", "food", "tick"]})", 0,
       "game.json: runs to its end (3 events)\n", ""},
      {"an expect missed", changed.dump(), 1, "",
       "squirmaloo-replay: differs from expect at state.Worm[0].Top: "},
      {"bad input", R"({"events": ["jump"]})", 2, "", "squirmaloo-replay: "},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    std::string err;
    EXPECT_EQ(VerifyDriver(c.document, "game.json", out, err), c.status) << c.about;
    EXPECT_EQ(out.str(), c.out) << c.about;
    EXPECT_EQ(err.rfind(c.err_start, 0), 0u) << c.about << ": " << err;
    EXPECT_EQ(err.empty(), c.err_start.empty()) << c.about << ": " << err;
    // The same verdict as the full run.
    EXPECT_EQ(RunDriverInProcess(c.document).status, c.status) << c.about;
  }
  // A file's name may hold a line feed; the verdict is still one line.
  std::ostringstream out;
  std::string err;
  EXPECT_EQ(VerifyDriver(played.Document(), "two\nlines.json", out, err), 0);
  EXPECT_EQ(out.str(), "two\\x0alines.json: replays to its recorded end (10 events)\n");
}

}  // namespace
}  // namespace squirmaloo
