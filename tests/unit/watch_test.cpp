// Watching a recorded game: every replay fixture watched to its end reaches the driver's end; a
// seek from anywhere to anywhere lands on the state a straight replay reaches at that event; the
// events fall at the timers' pace, at every speed; pause, step and the verdict.
#include "session/watch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "document/document_error.h"
#include "document/replay_document.h"
#include "document/run_event.h"
#include "document/state_json.h"
#include "replay/replay.h"

namespace squirmaloo {
namespace {

struct Fixture {
  std::string name;
  std::string input;  // the replay document
};

// Every fixture whose input is a valid document.
std::vector<Fixture> GoodFixtures() {
  std::vector<Fixture> fixtures;
  for (const auto& entry : std::filesystem::directory_iterator(SQUIRMALOO_FIXTURES)) {
    std::ifstream file(entry.path());
    const auto fixture = nlohmann::json::parse(file);
    if (!fixture.contains("input")) continue;
    const std::string input = fixture["input"].dump();
    try {
      ReadReplayDocument(input);
    } catch (const DocumentError&) {
      continue;
    }
    fixtures.push_back({entry.path().stem().string(), input});
  }
  EXPECT_GT(fixtures.size(), 30u);
  return fixtures;
}

nlohmann::ordered_json StateOf(const Playfield& field, const HeadlessPlatform& platform) {
  return StateJson(field, {platform.width, platform.height});
}

// The state a straight run of the document's first `events` events reaches.
nlohmann::ordered_json StraightTo(const ReplayDocument& document, std::size_t events) {
  Playfield field = document.field;
  HeadlessPlatform platform = PlatformFor(document);
  for (std::size_t i = 0; i < events && i < document.events.size() && !platform.ended; ++i) {
    RunEvent(document.events[i], field, platform);
  }
  return StateOf(field, platform);
}

TEST(Watch, EveryFixtureWatchedToItsEndReachesTheDriversEnd) {
  for (const Fixture& fixture : GoodFixtures()) {
    const ReplayDocument document = ReadReplayDocument(fixture.input);
    const ReplayRun run = Replay(fixture.input);
    Watch watch(document, 0);
    // At 64x, woken whenever it asks, as a front end does.
    while (watch.Faster(0)) {
    }
    std::uint64_t now = 0;
    for (int guard = 0; guard < 10000000 && !watch.at_end(); ++guard) {
      const auto wake = watch.NextWake();
      ASSERT_TRUE(wake.has_value()) << fixture.name;
      now = *wake;
      watch.Advance(now);
    }
    EXPECT_EQ(watch.events_run(), run.events_run) << fixture.name;
    EXPECT_EQ(StateJson(watch.field(), watch.window()), StateOf(run.field, run.platform)) << fixture.name;
    EXPECT_EQ(watch.ended(), run.platform.ended) << fixture.name;
    EXPECT_FALSE(watch.playing()) << fixture.name;
  }
}

TEST(Watch, ASeekFromAnywhereLandsWhereAStraightReplayDoes) {
  std::mt19937 random(12345);
  for (const Fixture& fixture : GoodFixtures()) {
    const ReplayDocument document = ReadReplayDocument(fixture.input);
    Watch watch(document, 0);
    const std::size_t count = watch.event_count();
    for (int seek = 0; seek < 12; ++seek) {
      const std::size_t to = std::uniform_int_distribution<std::size_t>(0, count)(random);
      watch.SeekToEvent(to);
      ASSERT_EQ(watch.events_run(), std::min(to, count)) << fixture.name;
      EXPECT_EQ(StateJson(watch.field(), watch.window()), StraightTo(document, to)) << fixture.name << " at " << to;
    }
  }
}

// A long game of the start-up board: the worm steered now and then, 3000 ticks, no food rotting
// (a death would cut it short).
std::string LongGame() {
  std::string events;
  for (int tick = 1; tick <= 3000; ++tick) {
    if (!events.empty()) events += ",";
    events += "\"tick\"";
    if (tick % 30 == 0) events += tick % 60 == 0 ? ",\"keyup 37 0\"" : ",\"keyup 39 0\"";
    if (tick % 45 == 0) events += ",\"resize 9000 7000\"";
  }
  return "{\"events\": [" + events + "]}";
}

TEST(Watch, SeeksThroughALongGameWithManySnapshotsLandOnTheStraightReplaysState) {
  const ReplayDocument document = ReadReplayDocument(LongGame());
  // Kept often, and thinned out many times on the way.
  Watch watch(document, 0, {20, 300});
  ASSERT_EQ(watch.event_count(), document.events.size());
  EXPECT_GT(watch.snapshots(), 20u);
  for (const std::size_t to : {3000u, 17u, 2999u, 1500u, 1501u, 0u, 3199u, 2200u}) {
    watch.SeekToEvent(to);
    EXPECT_EQ(StateJson(watch.field(), watch.window()), StraightTo(document, to)) << to;
  }
  // Back and on by the arrows' step from the middle: 25 ticks and what fell between.
  watch.SeekToEvent(1600);
  const std::uint64_t at = watch.time();
  watch.SeekBy(-static_cast<std::int64_t>(Watch::kSeekStep));
  EXPECT_EQ(watch.time(), at - Watch::kSeekStep);
  EXPECT_EQ(StateJson(watch.field(), watch.window()), StraightTo(document, watch.events_run()));
  watch.SeekBy(2 * static_cast<std::int64_t>(Watch::kSeekStep));
  EXPECT_EQ(watch.time(), at + Watch::kSeekStep);
  EXPECT_EQ(StateJson(watch.field(), watch.window()), StraightTo(document, watch.events_run()));
}

TEST(Watch, EventsFallAtTheTimersPaceAtEverySpeed) {
  // Ticks every 200 ms, the food's at 6 s; the key release at the tick before it.
  const ReplayDocument document = ReadReplayDocument(
      R"({"events": ["tick", "tick", "keyup 37 0", "tick", "food", "tick"]})");
  const struct {
    int faster;  // doublings from 1x; negative: halvings
    std::uint64_t first_tick;
  } cases[] = {{0, 200}, {1, 100}, {6, 4}, {-1, 400}, {-2, 800}};
  for (const auto& c : cases) {
    Watch watch(document, 1000);
    for (int i = 0; i < c.faster; ++i) ASSERT_TRUE(watch.Faster(1000));
    for (int i = 0; i > c.faster; --i) ASSERT_TRUE(watch.Slower(1000));
    ASSERT_EQ(watch.NextWake(), std::optional<std::uint64_t>(1000 + c.first_tick)) << c.faster;
    watch.Advance(1000 + c.first_tick - 1);
    EXPECT_EQ(watch.events_run(), 0u) << c.faster;
    watch.Advance(1000 + c.first_tick);
    EXPECT_EQ(watch.events_run(), 1u) << c.faster;
    // The second tick, then the key release at once after it, then the third.
    watch.Advance(1000 + 2 * c.first_tick);
    EXPECT_EQ(watch.events_run(), 3u) << c.faster;
  }
  Watch watch(document, 0);
  watch.Advance(600);
  EXPECT_EQ(watch.events_run(), 4u);  // three ticks and the key
  watch.Advance(5999);
  EXPECT_EQ(watch.events_run(), 4u) << "the food falls at 6 s";
  watch.Advance(6000);
  EXPECT_EQ(watch.events_run(), 6u) << "the food, then the tick due long before it";
  EXPECT_TRUE(watch.at_end());
  EXPECT_EQ(watch.duration(), 6000u);
}

TEST(Watch, PauseStopsTheClockAndAStepRunsOneEvent) {
  const ReplayDocument document = ReadReplayDocument(R"({"events": ["tick", "tick", "tick"]})");
  Watch watch(document, 0);
  watch.TogglePause(100);
  EXPECT_FALSE(watch.playing());
  EXPECT_FALSE(watch.NextWake().has_value());
  watch.Advance(10000);
  EXPECT_EQ(watch.events_run(), 0u);
  watch.Step();
  EXPECT_EQ(watch.events_run(), 1u);
  EXPECT_EQ(watch.time(), 200u);
  watch.TogglePause(20000);
  // The second tick 200 ms of the game after the first.
  EXPECT_EQ(watch.NextWake(), std::optional<std::uint64_t>(20200));
  EXPECT_FALSE(watch.Slower(20000) && watch.Slower(20000) && watch.Slower(20000)) << "1/4x is the slowest";
  EXPECT_EQ(watch.speed(), Watch::kSlowest);
}

TEST(Watch, TheVerdictSaysWhetherTheEndIsTheRecordedOne) {
  const std::string events = R"("events": ["tick", "tick"])";
  const ReplayRun run = Replay("{" + events + "}");
  nlohmann::ordered_json expect;
  expect["state"] = StateOf(run.field, run.platform);
  expect["ended"] = false;
  const std::string matching = "{" + events + R"(, "expect": )" + expect.dump() + "}";
  expect["state"]["Worm"][0]["Left"] = 1200;
  const std::string differing = "{" + events + R"(, "expect": )" + expect.dump() + "}";
  const struct {
    std::string document;
    std::string verdict;
  } cases[] = {
      {matching, "replays to its recorded end (2 events)"},
      {"{" + events + "}", "runs to its end (2 events)"},
      {differing, "differs from expect at state.Worm[0].Left: " +
                      StateOf(run.field, run.platform)["Worm"][0]["Left"].dump() + " != 1200"},
  };
  for (const auto& c : cases) {
    Watch watch(ReadReplayDocument(c.document), 0);
    watch.SeekToEvent(watch.event_count());
    EXPECT_EQ(watch.Verdict(), c.verdict);
  }
}

}  // namespace
}  // namespace squirmaloo
