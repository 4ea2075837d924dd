// The game's handlers against the literal ones: crafted boards with every order-dependent quirk,
// then random boards over many events. After every event both must agree on the whole state, the
// sounds, the messages and the number of random draws.
#include <gtest/gtest.h>

#include <functional>

#include "support/board.h"
#include "support/random_board.h"
#include "support/twin_run.h"

namespace squirmaloo {
namespace {

using testing::Event;
using testing::FoodEvent;
using testing::Part;
using testing::Tick;

// Each crafted board is a function that lays parts, headings, heads and food on a StartUp
// playfield, with a list of events and a window size. The parameterised test hands the result to a
// TwinRun and stops at the first event after which the two sides differ. As two sides that both do
// nothing would agree as well, TheQuirksHappen plays some of the boards again and counts their
// sounds. RandomBoards makes the same comparison on boards made from numbered seeds, and a failure
// names its seed.
struct Crafted {
  const char* name;
  std::function<void(Playfield&)> build;
  std::vector<Event> events;
  float width = OuterWidth(kClientWidth);
  float height = OuterHeight(kClientHeight);
};

std::vector<Event> Ticks(int count) { return std::vector<Event>(static_cast<std::size_t>(count), Tick()); }

std::vector<Event> Mixed(int rounds) {
  std::vector<Event> events;
  for (int r = 0; r < rounds; ++r) {
    // A round is five events, three of them movement ticks, with a key just before the last;
    // Mixed(4) is thus 20 events.
    events.insert(events.end(), {Tick(), Tick(), FoodEvent(), Event{testing::Kind::KeyLeft}, Tick()});
  }
  return events;
}

// A straight worm of `count` parts heading West from (left, top), Tag `tag`.
void AddWorm(std::vector<Shape>& parts, std::vector<std::string>& headings, float left, float top,
             int count, const std::string& tag) {
  // Parts are only appended, head first, so a worm's head index is the size of the list before the
  // call. From left 1000, three parts stand at 1000, 1405 and 1810.
  for (int k = 0; k < count; ++k) {
    parts.push_back(Part(left + 405.0f * k, top, tag));
    headings.push_back("West");
  }
}

const std::vector<Crafted>& CraftedBoards() {
  // Built once, on the first call; the tests keep references into this list and find their board
  // by its index.
  static const std::vector<Crafted> boards = {
      {"HeadNamedTwiceBitesTwice",
       [](Playfield& f) {
         std::vector<Shape> parts;
         std::vector<std::string> dirs;
         AddWorm(parts, dirs, 1000, 1000, 3, "0");
         dirs.assign(3, "");                          // worm 0 stands still, so part 1 is bitten twice
         // Part 1 covers 1405 to 1810 across and 1000 to 1405 down. This centre starts at 1707.5,
         // 1707.5, and a step of 405 North takes it to 1707.5, 1302.5.
         parts.push_back(Part(1505, 1505, "1"));      // one step North puts its centre in part 1
         dirs.push_back("North");
         testing::SetParts(f, parts, dirs);
         // Entries 1 and 2 both name part 3, which is how one head comes to bite twice.
         testing::SetHeads(f, {0, 3, 3});
       },
       Mixed(4)},
      {"TagNamesANumberASplitGivesOutLater",
       [](Playfield& f) {
         std::vector<Shape> parts;
         std::vector<std::string> dirs;
         AddWorm(parts, dirs, 2000, 2000, 4, "0");
         AddWorm(parts, dirs, 2000, 3000, 3, "2");  // no worm 2 yet: the first split makes it
         // Part 2 steps West as well, from 2050 to 1645, so it then covers 1645 to 2050 across and
         // 1900 to 2305 down, around the head's centre at 1797.5, 2202.5.
         parts[2].Left = 2050;  // after one step West head 0's centre lies in part 2
         parts[2].Top = 1900;
         testing::SetParts(f, parts, dirs);
         testing::SetHeads(f, {0, 4});
       },
       Mixed(4)},
      {"TagsThatAreNotPlainDecimal",
       [](Playfield& f) {
         std::vector<Shape> parts;
         std::vector<std::string> dirs;
         // "007" and "7" are the same number but different text, and the two worms lie on the same
         // spots, so reading Tags as numbers would mix them up.
         AddWorm(parts, dirs, 1000, 1000, 3, "007");
         AddWorm(parts, dirs, 1000, 1000, 3, "7");
         AddWorm(parts, dirs, 3000, 1000, 3, "");
         AddWorm(parts, dirs, 3000, 1000, 2, "1.0");
         testing::SetParts(f, parts, dirs);
         // The groups hold 3, 3, 3 and 2 parts, which puts their first parts at 0, 3, 6 and 9.
         testing::SetHeads(f, {0, 3, 6, 9});
         testing::SetFood(f, {testing::Food(1000 - 300, 1100), testing::Food(3000 - 300, 1100)});
       },
       Mixed(5)},
      {"EmptyHeadingsBiteAndAreBitten",
       [](Playfield& f) {
         // Head 0 has no heading and stays put, yet its centre at 2202.5, 2202.5 already lies in
         // parts 1 and 3.
         testing::SetParts(f,
                           {Part(2000, 2000, "0"), Part(2000 + 100, 2000 + 50, "0"),
                            Part(2000 - 50, 2000 - 50, "1"), Part(2200, 2000, "1")},
                           {"", "", "North", ""});
         testing::SetHeads(f, {0, 2});
       },
       Mixed(3)},
      {"OneHeadOnTwoFoodsGrowsTwice",
       [](Playfield& f) {
         testing::SetParts(f, {Part(2000, 2000, "0"), Part(2405, 2000, "0")}, {"West", "West"});
         testing::SetFood(f, {testing::Food(1700, 2000), testing::Food(1750, 2100),
                              testing::Food(1800, 2050, kMagenta)});
       },
       Mixed(3)},
      {"StackOfOneWormSplitsAtEveryPart",
       [](Playfield& f) {
         // All 200 parts share one place and one Tag, so the head's centre lies in the 199 others
         // at once.
         std::vector<Shape> parts(200, Part(3000, 3000, "0"));
         testing::SetParts(f, parts, std::vector<std::string>(parts.size(), "South"));
       },
       Ticks(4)},
      {"ManyWormsOnAStackBiteMoreThanTheIndexFollowsJumpByJump",
       [](Playfield& f) {
         // The first head bites 699 parts, each of which jumps: the later heads look them up
         // among the parts filed again.
         std::vector<Shape> parts(700, Part(3000, 3000, "0"));
         testing::SetParts(f, parts, std::vector<std::string>(parts.size(), "South"));
         testing::SetHeads(f, {0, 1, 2, 3, 4, 5, 6, 7});
       },
       Ticks(2)},
      {"HeadCentreOnAnEdgeIsNoBite",
       [](Playfield& f) {
         // After one West step head 0 sits at 1595; its centre 1797.5 meets part 1's edges exactly.
         testing::SetParts(f, {Part(2000, 2000, "0"), Part(1797.5f - 405, 2000 - 202.5f, "1"),
                               Part(1797.5f, 2202.5f, "2")},
                           {"West", "", ""});
         // Part 1 ends at 1392.5 + 405 = 1797.5 and part 2 begins there. These values are exact in
         // a float, so a comparison that took an edge as inside would bite.
         testing::SetHeads(f, {0, 1, 2});
         testing::SetFood(f, {testing::Food(1595 - 255, 2000), testing::Food(1595, 2405)});
       },
       Mixed(2)},
      {"HiddenPartsAndWormsWithoutParts",
       [](Playfield& f) {
         std::vector<Shape> parts;
         std::vector<std::string> dirs;
         AddWorm(parts, dirs, 1000, 1000, 5, "3");
         for (std::size_t i = 1; i < parts.size(); i += 2) parts[i].Visible = false;
         parts.push_back(Part(1000 + 2 * 405 + 100, 1000 + 50, "9"));
         dirs.push_back("West");
         testing::SetParts(f, parts, dirs);
         // The Tags on this board are "3" and "9", so of the numbers 0 to 4 only 3 has parts of
         // its own.
         testing::SetHeads(f, {2, 0, 5, 0, 4});  // number 0 owns no part with Tag "0"
       },
       Mixed(5)},
      {"FoodNeedsManyMovesOnACoveredBoard",
       [](Playfield& f) {
         std::vector<Shape> parts;
         for (int y = 0; y < 17; ++y) {
           for (int x = 0; x < 21; ++x) parts.push_back(Part(405.0f * x, 405.0f * y, std::to_string(x)));
         }
         // 200 is 9 * 21 + 11, so the hole is in column 11 of row 9, at 4455, 3645.
         parts[200].Width = 0;  // one hole
         testing::SetParts(f, parts, std::vector<std::string>(parts.size(), "North"));
         std::vector<Shape> food(20, testing::Food(0, 0, kRed, false));
         testing::SetFood(f, food);
       },
       {FoodEvent(), FoodEvent(), Tick(), FoodEvent()}},
      {"WindowSmallerThanAPartGivesUpAfterAThousandMoves",
       [](Playfield& f) {
         testing::SetParts(f, {Part(0, 0), Part(100, 100, "1")}, {"", ""});
         // The two 300s after the events replace the default window size; a part is 405 across, so
         // not even one fits.
         testing::SetFood(f, {testing::Food(0, 0, kRed, false), testing::Food(0, 0, kRed, false)});
       },
       {FoodEvent(), FoodEvent()},
       300,
       300},
      {"WormsAtTheLimitBiteNothing",
       [](Playfield& f) {
         testing::SetParts(f, std::vector<Shape>(40, Part(3000, 3000)), std::vector<std::string>(40, "East"));
         // 32768 heads take the numbers 0 to 32767, the last one an int16_t can hold. The
         // remainder by 40 keeps each head on a part that exists.
         std::vector<std::int16_t> heads(32768);
         for (std::size_t w = 0; w < heads.size(); ++w) heads[w] = static_cast<std::int16_t>(w % 40);
         testing::SetHeads(f, heads);
         testing::SetFood(f, {testing::Food(3500, 3100)});
       },
       Mixed(1)},
      {"WormsReachTheLimitInsideOneTick",
       [](Playfield& f) {
         testing::SetParts(f, std::vector<Shape>(60, Part(3000, 3000)), std::vector<std::string>(60, "West"));
         // A few heads short of the board above, so the stack of 60 parts uses up the remaining
         // numbers in the middle of a tick.
         std::vector<std::int16_t> heads(32760);
         for (std::size_t w = 0; w < heads.size(); ++w) heads[w] = static_cast<std::int16_t>(w % 60);
         testing::SetHeads(f, heads);
       },
       Ticks(2)},
      {"PartsAtTheLimit",
       [](Playfield& f) {
         std::vector<Shape> parts;
         // Rows of 200 starting at 2000 down; the last part, 32766, falls in column 166 of row
         // 163.
         for (int p = 0; p < 32767; ++p) parts.push_back(Part(405.0f * (p % 200), 2000.0f + 405 * (p / 200), "1"));
         // Part 0 is taken out of the grid to 300 down, well above the first row, where the foods
         // near it can be met while the part count is at its limit.
         parts[0] = Part(4000, 300);
         testing::SetParts(f, parts, std::vector<std::string>(parts.size(), ""));
         testing::SetHeads(f, {0, 0});
         testing::SetFood(f, {testing::Food(3900, 400), testing::Food(3950, 350), testing::Food(3000, 0, kRed, false)});
       },
       {Tick(), FoodEvent(), Tick()}},
      {"FoodnumAtTheLimit",
       [](Playfield& f) {
         std::vector<Shape> food(32768, testing::Food(100, 100, kMagenta));
         // Two entries stand out from the pile at 100, 100: food 5 lies ahead of the head going
         // West, and food 9 is the hidden one.
         food[5] = testing::Food(2000, 2000);
         food[9] = testing::Food(0, 0, kRed, false);
         testing::SetFood(f, food);
         testing::SetParts(f, {Part(2200, 2100), Part(2605, 2100)}, {"West", "West"});
       },
       {FoodEvent(), Tick(), FoodEvent()}},
      {"ResizeBetweenTicks",
       [](Playfield& f) {
         std::vector<Shape> parts;
         std::vector<std::string> dirs;
         // The worm reaches from 100 to 2530. After the first tick its last part stands at 1720,
         // already beyond the width of 1500 that the resize brings.
         AddWorm(parts, dirs, 100, 100, 6, "0");
         testing::SetParts(f, parts, dirs);
       },
       {Tick(), testing::Resize(1500, 1500), Tick(), Tick(), FoodEvent(), testing::Resize(0, 0), Tick(),
        FoodEvent()}},
  };
  return boards;
}

class CraftedBoard : public ::testing::TestWithParam<std::size_t> {};

TEST_P(CraftedBoard, GameHandlersMatchTheLiteralOnes) {
  const Crafted& board = CraftedBoards()[GetParam()];
  Playfield start = StartUp();
  board.build(start);
  testing::TwinRun run(start, board.width, board.height);
  for (std::size_t e = 0; e < board.events.size(); ++e) {
    const std::string difference = run.Run(board.events[e]);
    // Stops at the first difference, since the events after it would only carry the same one
    // further.
    ASSERT_EQ(difference, "") << board.name << ", after event " << e;
  }
}

INSTANTIATE_TEST_SUITE_P(Quirks, CraftedBoard, ::testing::Range<std::size_t>(0, CraftedBoards().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           // The name becomes part of the test's name, so it has to be unique and
                           // made of letters, digits or underscores.
                           return std::string(CraftedBoards()[info.param].name);
                         });

// The crafted boards must do what their names say, or they test nothing.
TEST(CraftedBoard, TheQuirksHappen) {
  auto sounds_of = [](const char* name) {
    for (const Crafted& board : CraftedBoards()) {
      if (std::string(board.name) != name) continue;
      Playfield start = StartUp();
      board.build(start);
      testing::TwinRun run(start, board.width, board.height);
      // The result of Run is dropped here because the parameterised test already checks it; only
      // the sounds matter.
      for (const Event& event : board.events) run.Run(event);
      return testing::Plays(run.fast_platform());
    }
    // Without this a renamed board would just give no sounds, and the check for 0 splits below
    // would still pass.
    ADD_FAILURE() << "no crafted board is named " << name;
    return std::vector<std::string>{};
  };
  auto count = [](const std::vector<std::string>& sounds, const char* file) {
    return std::count(sounds.begin(), sounds.end(), std::string(file));
  };
  EXPECT_GE(count(sounds_of("HeadNamedTwiceBitesTwice"), "split.wav"), 2);
  EXPECT_GE(count(sounds_of("TagNamesANumberASplitGivesOutLater"), "split.wav"), 1);
  EXPECT_GE(count(sounds_of("OneHeadOnTwoFoodsGrowsTwice"), "eat.wav"), 3);
  // 200 parts less the head itself; the 699 of the next board comes from 700 in the same way.
  EXPECT_GE(count(sounds_of("StackOfOneWormSplitsAtEveryPart"), "split.wav"), 199);
  EXPECT_GE(count(sounds_of("ManyWormsOnAStackBiteMoreThanTheIndexFollowsJumpByJump"), "split.wav"), 699);
  EXPECT_GE(count(sounds_of("WormsReachTheLimitInsideOneTick"), "split.wav"), 7);
  EXPECT_EQ(count(sounds_of("WormsAtTheLimitBiteNothing"), "split.wav"), 0);
}

// Random boards at many sizes, each over many events, in four shards that run side by side.
class RandomBoards : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomBoards, GameHandlersMatchTheLiteralOnes) {
  const std::vector<testing::BoardSize> sizes = {{1, 1, 1},     {5, 2, 3},     {30, 5, 10},
                                                 {80, 30, 20},  {200, 60, 40}, {200, 200, 5},
                                                 {600, 12, 60}, {60, 300, 200}};
  constexpr unsigned kSeedsPerShard = 20;
  // Shard 0 takes seeds 1 to 20 and shard 3 takes 61 to 80, so no seed is run twice and each of
  // the eight sizes comes up ten times in all.
  for (unsigned seed = GetParam() * kSeedsPerShard + 1; seed <= (GetParam() + 1) * kSeedsPerShard;
       ++seed) {
    // A new maker for each seed, so a board does not depend on the seeds run before it.
    testing::BoardMaker maker(seed);
    const testing::BoardSize size = sizes[seed % sizes.size()];
    testing::RandomGame game = maker.Make(size, 30);
    testing::TwinRun run(game.field, game.width, game.height);
    // Counts the events that end with more than 10000 worms. The third one makes it 3 and leaves
    // the loop, after its own comparison has been made.
    int crowded_events = 0;
    for (std::size_t e = 0; e < game.events.size(); ++e) {
      const std::string difference = run.Run(game.events[e]);
      ASSERT_EQ(difference, "") << "seed " << seed << ", after event " << e;
      // Worms that double every tick reach the limit soon; the literal handlers then take long.
      if (CounterValue(run.fast().Worms) > 10000 && ++crowded_events > 2) break;
    }
  }
}

// Range leaves out its end, so the shards are 0 to 3. Raising the 4 adds seeds from 81 on instead
// of spreading the same 80 thinner.
INSTANTIATE_TEST_SUITE_P(Shards, RandomBoards, ::testing::Range(0u, 4u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                           return "Shard" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace squirmaloo
