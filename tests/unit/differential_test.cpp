// The game's handlers against the literal ones: crafted boards with every order-dependent quirk,
// the regular layouts of a full board (rows, columns, diagonals, one spot), then random boards
// over many events. After every event both must agree on the whole state, the sounds, the
// messages and the number of random draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sounds/game_sounds.h"
#include "support/board.h"
#include "support/random_board.h"
#include "support/regular_layouts.h"
#include "support/twin_run.h"

namespace squirmaloo {
namespace {

using testing::Event;
using testing::FoodEvent;
using testing::Part;
using testing::Tick;

// What the game's handlers made of a crafted board, after each of its events.
struct Outcome {
  std::vector<Playfield> states;
  std::vector<std::uint64_t> splits;  // plays of split.wav so far
  std::vector<std::uint64_t> eats;    // plays of eat.wav so far
  std::vector<std::size_t> draws;     // random values drawn so far
};

struct Crafted {
  const char* name;
  std::function<void(Playfield&)> build;
  std::vector<Event> events;
  // Checks that the quirk the board is named for happens, or it tests nothing.
  std::function<void(const Outcome&)> quirk;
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

std::vector<std::string> TagsOf(const Playfield& field) {
  std::vector<std::string> tags;
  for (const Shape& part : field.Worm) tags.push_back(part.Tag);
  return tags;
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

// `parts` parts laid out by `place` (column, row), `worm_parts` to a worm, heading West, with food
// strewn between: the grid of places is put to work, so at least `splits` bites and `meals`
// meals happen.
Crafted Regular(const char* name, int parts, int worm_parts, std::function<std::pair<int, int>(int)> place,
                std::uint64_t splits, std::uint64_t meals) {
  int columns = 1, rows = 1;
  for (int i = 0; i < parts; ++i) {
    columns = std::max(columns, place(i).first + 1);
    rows = std::max(rows, place(i).second + 1);
  }
  auto build = [parts, worm_parts, place, columns, rows](Playfield& f) {
    std::vector<Shape> shapes;
    std::vector<std::int16_t> heads;
    for (int i = 0; i < parts; ++i) {
      const auto [column, row] = place(i);
      shapes.push_back(Part(405.0f * static_cast<float>(column), 405.0f * static_cast<float>(row),
                            std::to_string(i / worm_parts)));
      if (i % worm_parts == 0) heads.push_back(static_cast<std::int16_t>(i));
    }
    testing::SetParts(f, shapes, std::vector<std::string>(shapes.size(), "West"));
    testing::SetHeads(f, heads);
    std::vector<Shape> food;
    for (int i = 0; i < 40; ++i) {
      food.push_back(testing::Food(static_cast<float>((i * 7919) % (columns * 405)),
                                   static_cast<float>((i * 104729) % (rows * 405)) + 75));
    }
    testing::SetFood(f, food);
  };
  auto quirk = [splits, meals](const Outcome& outcome) {
    EXPECT_GE(outcome.splits.back(), splits);
    EXPECT_GE(outcome.eats.back(), meals);
  };
  return {name, build, Mixed(3), quirk, static_cast<float>(columns * 405 + 405),
          static_cast<float>(rows * 405 + 405)};
}

using testing::Columns;
using testing::Diagonals;
using testing::Rows;

const std::vector<Crafted>& CraftedBoards() {
  static const std::vector<Crafted> boards = {
      Regular("PairsInRowsOf64", 2048, 2, Rows(64), 500, 20),
      Regular("PairsInRowsOf256", 2048, 2, Rows(256), 500, 20),
      Regular("PairsInColumnsOf128", 2048, 2, Columns(128), 500, 20),
      Regular("PairsAlongDiagonalsOf64", 2048, 2, Diagonals(64), 500, 10),
      Regular("OnePartWormsInRowsOf128", 2048, 1, Rows(128), 200, 20),
      Regular("OneWormInRowsOf128", 2048, 2048, Rows(128), 20, 1),
      Regular("PairsOnOneSpot", 128, 2, [](int) { return std::pair{4, 4}; }, 30000, 1000),
      {"HeadNamedTwiceBitesTwice",
       [](Playfield& f) {
         std::vector<Shape> parts;
         std::vector<std::string> dirs;
         AddWorm(parts, dirs, 1000, 1000, 3, "0");
         dirs.assign(3, "");                          // worm 0 stands still, so part 1 is bitten twice
         parts.push_back(Part(1505, 1505, "1"));      // one step North puts its centre in part 1
         dirs.push_back("North");
         testing::SetParts(f, parts, dirs);
         testing::SetHeads(f, {0, 3, 3});
       },
       Mixed(4),
       [](const Outcome& o) {
         // Part 3 bites part 1 once for each number naming it: two new worms headed by part 1.
         EXPECT_EQ(o.splits[0], 2u);
         EXPECT_EQ(o.states[0].WormHead, (std::vector<std::int16_t>{0, 3, 3, 1, 1}));
       }},
      {"TagNamesANumberASplitGivesOutLater",
       [](Playfield& f) {
         std::vector<Shape> parts;
         std::vector<std::string> dirs;
         AddWorm(parts, dirs, 2000, 2000, 4, "0");
         AddWorm(parts, dirs, 2000, 3000, 3, "2");  // no worm 2 yet: the first split makes it
         parts[2].Left = 2050;  // after one step West head 0's centre lies in part 2
         parts[2].Top = 1900;
         testing::SetParts(f, parts, dirs);
         testing::SetHeads(f, {0, 4});
       },
       Mixed(4),
       [](const Outcome& o) {
         // The split gives out number 2, which worm 1's parts already carry: one Tag, two worms.
         EXPECT_EQ(o.splits[0], 1u);
         EXPECT_EQ(o.states[0].WormHead, (std::vector<std::int16_t>{0, 4, 2}));
         const std::vector<std::string> tags = {"0", "0", "2", "2", "2", "2", "2"};
         EXPECT_EQ(TagsOf(o.states[0]), tags);
       }},
      {"TagsThatAreNotPlainDecimal",
       [](Playfield& f) {
         std::vector<Shape> parts;
         std::vector<std::string> dirs;
         AddWorm(parts, dirs, 1000, 1000, 3, "007");
         AddWorm(parts, dirs, 1000, 1000, 3, "7");
         AddWorm(parts, dirs, 3000, 1000, 3, "");
         AddWorm(parts, dirs, 3000, 1000, 2, "1.0");
         testing::SetParts(f, parts, dirs);
         testing::SetHeads(f, {0, 3, 6, 9});
         testing::SetFood(f, {testing::Food(1000 - 300, 1100), testing::Food(3000 - 300, 1100)});
       },
       Mixed(5),
       [](const Outcome& o) {
         // Tags compare as text: the bitten "7" and "1.0" are retagged but not "007" and "",
         // and the parts grown by "007" and "" carry copies of those texts.
         EXPECT_EQ(o.splits[0], 2u);
         EXPECT_EQ(o.eats[0], 2u);
         const std::vector<std::string> tags = {"007", "007", "007", "4", "4", "4", "", "", "",
                                                "5",   "5",   "007", ""};
         EXPECT_EQ(TagsOf(o.states[0]), tags);
       }},
      {"EmptyHeadingsBiteAndAreBitten",
       [](Playfield& f) {
         testing::SetParts(f,
                           {Part(2000, 2000, "0"), Part(2000 + 100, 2000 + 50, "0"),
                            Part(2000 - 50, 2000 - 50, "1"), Part(2200, 2000, "1")},
                           {"", "", "North", ""});
         testing::SetHeads(f, {0, 2});
       },
       Mixed(3),
       [](const Outcome& o) {
         // Head 0, without a heading, bites parts 1 and 3, which have none either: they become
         // heads where they stand, still without one.
         EXPECT_EQ(o.splits[0], 2u);
         const Playfield& after = o.states[0];
         ASSERT_EQ(after.Worm.size(), 4u);
         EXPECT_EQ(after.WormHead, (std::vector<std::int16_t>{0, 2, 1, 3}));
         EXPECT_EQ(after.PartDir, (std::vector<std::string>{"", "", "North", ""}));
         EXPECT_EQ(after.Worm[1].Left, 2100);
         EXPECT_EQ(after.Worm[1].Top, 2050);
         EXPECT_EQ(after.Worm[3].Left, 2200);
         EXPECT_EQ(after.Worm[3].Top, 2000);
       }},
      {"OneHeadOnTwoFoodsGrowsTwice",
       [](Playfield& f) {
         testing::SetParts(f, {Part(2000, 2000, "0"), Part(2405, 2000, "0")}, {"West", "West"});
         testing::SetFood(f, {testing::Food(1700, 2000), testing::Food(1750, 2100),
                              testing::Food(1800, 2050, kMagenta)});
       },
       Mixed(3),
       [](const Outcome& o) {
         // Three foods touched in one tick: two fresh ones grow the worm twice, the rotten one
         // ends play.
         EXPECT_EQ(o.eats[0], 3u);
         EXPECT_EQ(o.states[0].Parts.Caption, "3");
         EXPECT_TRUE(o.states[0].Shake.Enabled);
       }},
      {"StackOfOneWormSplitsAtEveryPart",
       [](Playfield& f) {
         std::vector<Shape> parts(200, Part(3000, 3000, "0"));
         testing::SetParts(f, parts, std::vector<std::string>(parts.size(), "South"));
       },
       Ticks(4),
       [](const Outcome& o) {
         EXPECT_EQ(o.splits[0], 199u);
         EXPECT_EQ(o.states[0].Worms.Caption, "199");
       }},
      {"ManyWormsOnAStackBiteMoreThanTheIndexFollowsJumpByJump",
       [](Playfield& f) {
         // The first head bites 699 parts, each of which jumps: the later heads look them up
         // among the parts filed again.
         std::vector<Shape> parts(700, Part(3000, 3000, "0"));
         testing::SetParts(f, parts, std::vector<std::string>(parts.size(), "South"));
         testing::SetHeads(f, {0, 1, 2, 3, 4, 5, 6, 7});
       },
       Ticks(2),
       [](const Outcome& o) {
         // Beyond the first head's 699 bites, the later heads bite among the parts that jumped.
         EXPECT_GT(o.splits[0], 699u);
       }},
      {"HeadCentreOnAnEdgeIsNoBite",
       [](Playfield& f) {
         // After one West step head 0 sits at 1595; its centre 1797.5 meets part 1's edges exactly.
         testing::SetParts(f, {Part(2000, 2000, "0"), Part(1797.5f - 405, 2000 - 202.5f, "1"),
                               Part(1797.5f, 2202.5f, "2")},
                           {"West", "", ""});
         testing::SetHeads(f, {0, 1, 2});
         testing::SetFood(f, {testing::Food(1595 - 255, 2000), testing::Food(1595, 2405)});
       },
       Mixed(2),
       [](const Outcome& o) {
         // No bite; the two foods that only share an edge with head 0 are eaten by the heads of
         // parts 1 and 2 instead, so worm 0 grows no part.
         EXPECT_EQ(o.splits[0], 0u);
         EXPECT_EQ(o.eats[0], 2u);
         EXPECT_EQ(TagsOf(o.states[0]), (std::vector<std::string>{"0", "1", "2", "1", "2"}));
       }},
      {"HiddenPartsAndWormsWithoutParts",
       [](Playfield& f) {
         std::vector<Shape> parts;
         std::vector<std::string> dirs;
         AddWorm(parts, dirs, 1000, 1000, 5, "3");
         for (std::size_t i = 1; i < parts.size(); i += 2) parts[i].Visible = false;
         parts.push_back(Part(1000 + 2 * 405 + 100, 1000 + 50, "9"));
         dirs.push_back("West");
         testing::SetParts(f, parts, dirs);
         testing::SetHeads(f, {2, 0, 5, 0, 4});  // number 0 owns no part with Tag "0"
       },
       Mixed(5),
       [](const Outcome& o) {
         // Worm 0's head, of Tag "3", bites part 5; the hidden parts move with their worm.
         EXPECT_EQ(o.splits[0], 1u);
         const Playfield& after = o.states[0];
         ASSERT_EQ(after.Worm.size(), 6u);
         EXPECT_EQ(after.WormHead, (std::vector<std::int16_t>{2, 0, 5, 0, 4, 5}));
         EXPECT_EQ(after.Worm[5].Tag, "5");
         EXPECT_EQ(after.Worm[1].Left, 1000);
         EXPECT_EQ(after.Worm[3].Left, 1810);
         EXPECT_FALSE(after.Worm[1].Visible || after.Worm[3].Visible);
       }},
      {"FoodNeedsManyMovesOnACoveredBoard",
       [](Playfield& f) {
         std::vector<Shape> parts;
         for (int y = 0; y < 17; ++y) {
           for (int x = 0; x < 21; ++x) parts.push_back(Part(405.0f * x, 405.0f * y, std::to_string(x)));
         }
         parts[200].Width = 0;  // one hole
         testing::SetParts(f, parts, std::vector<std::string>(parts.size(), "North"));
         std::vector<Shape> food(20, testing::Food(0, 0, kRed, false));
         testing::SetFood(f, food);
       },
       {FoodEvent(), FoodEvent(), Tick(), FoodEvent()},
       [](const Outcome& o) {
         // All 20 shown, after more than one move each on average: a placement draws 2, a move 2.
         int shown = 0;
         for (const Shape& food : o.states[0].Food) shown += food.Visible;
         EXPECT_EQ(shown, 20);
         EXPECT_GT(o.draws[0], 20u * 2 + 20u * 2);
       }},
      {"WindowSmallerThanAPartGivesUpAfterAThousandMoves",
       [](Playfield& f) {
         testing::SetParts(f, {Part(0, 0), Part(100, 100, "1")}, {"", ""});
         testing::SetFood(f, {testing::Food(0, 0, kRed, false), testing::Food(0, 0, kRed, false)});
       },
       {FoodEvent(), FoodEvent()},
       [](const Outcome& o) {
         // Each of the two foods: placed, moved 1000 times, then left where it is.
         EXPECT_EQ(o.draws[0], 2u * (2 + 2 * 1000));
       },
       300,
       300},
      {"WormsAtTheLimitBiteNothing",
       [](Playfield& f) {
         testing::SetParts(f, std::vector<Shape>(40, Part(3000, 3000)), std::vector<std::string>(40, "East"));
         std::vector<std::int16_t> heads(32768);
         for (std::size_t w = 0; w < heads.size(); ++w) heads[w] = static_cast<std::int16_t>(w % 40);
         testing::SetHeads(f, heads);
         testing::SetFood(f, {testing::Food(3500, 3100)});
       },
       Mixed(1),
       [](const Outcome& o) {
         // Stacked heads bite nothing at the limit, while the ticks still run: a head eats.
         EXPECT_EQ(o.splits.back(), 0u);
         EXPECT_EQ(o.states.back().Worms.Caption, "32767");
         EXPECT_GE(o.eats.back(), 1u);
       }},
      {"WormsReachTheLimitInsideOneTick",
       [](Playfield& f) {
         testing::SetParts(f, std::vector<Shape>(60, Part(3000, 3000)), std::vector<std::string>(60, "West"));
         std::vector<std::int16_t> heads(32760);
         for (std::size_t w = 0; w < heads.size(); ++w) heads[w] = static_cast<std::int16_t>(w % 60);
         testing::SetHeads(f, heads);
       },
       Ticks(2),
       [](const Outcome& o) {
         // From 32759 to the limit within the first tick, then no split more.
         EXPECT_EQ(o.splits[0], 8u);
         EXPECT_EQ(o.states[0].Worms.Caption, "32767");
         EXPECT_EQ(o.splits.back(), 8u);
       }},
      {"PartsAtTheLimit",
       [](Playfield& f) {
         std::vector<Shape> parts;
         for (int p = 0; p < 32767; ++p) parts.push_back(Part(405.0f * (p % 200), 2000.0f + 405 * (p / 200), "1"));
         parts[0] = Part(4000, 300);
         testing::SetParts(f, parts, std::vector<std::string>(parts.size(), ""));
         testing::SetHeads(f, {0, 0});
         testing::SetFood(f, {testing::Food(3900, 400), testing::Food(3950, 350), testing::Food(3000, 0, kRed, false)});
       },
       {Tick(), FoodEvent(), Tick()},
       [](const Outcome& o) {
         // Head 0, named twice, eats both fresh foods: the first growth reaches the limit, the
         // second food is still eaten and hidden but adds no part.
         const Playfield& after = o.states[0];
         EXPECT_EQ(o.eats[0], 2u);
         EXPECT_EQ(after.Parts.Caption, "32767");
         EXPECT_EQ(after.Worm.size(), 32768u);
         ASSERT_EQ(after.Food.size(), 3u);
         EXPECT_FALSE(after.Food[0].Visible || after.Food[1].Visible);
       }},
      {"FoodnumAtTheLimit",
       [](Playfield& f) {
         std::vector<Shape> food(32768, testing::Food(100, 100, kMagenta));
         food[5] = testing::Food(2000, 2000);
         food[9] = testing::Food(0, 0, kRed, false);
         testing::SetFood(f, food);
         testing::SetParts(f, {Part(2200, 2100), Part(2605, 2100)}, {"West", "West"});
       },
       {FoodEvent(), Tick(), FoodEvent()},
       [](const Outcome& o) {
         // Food 5 rots with no food added; hidden food 9 is shown.
         const Playfield& after = o.states[0];
         EXPECT_EQ(after.Foodnum.Caption, "32767");
         ASSERT_EQ(after.Food.size(), 32768u);
         EXPECT_EQ(after.Food[5].FillColor, kMagenta);
         EXPECT_TRUE(after.Food[9].Visible);
       }},
      {"ResizeBetweenTicks",
       [](Playfield& f) {
         std::vector<Shape> parts;
         std::vector<std::string> dirs;
         AddWorm(parts, dirs, 100, 100, 6, "0");
         testing::SetParts(f, parts, dirs);
       },
       {Tick(), testing::Resize(1500, 1500), Tick(), Tick(), FoodEvent(), testing::Resize(0, 0), Tick(),
        FoodEvent()},
       [](const Outcome& o) {
         // The head leaves across the left edge to the outer width at start; after the resize
         // it wraps against the new width, and so does the part behind it.
         ASSERT_GE(o.states[2].Worm.size(), 2u);
         EXPECT_EQ(o.states[0].Worm[0].Left, 8340);
         EXPECT_EQ(o.states[2].Worm[0].Left, 0);
         EXPECT_EQ(o.states[2].Worm[1].Left, 1500);
       }},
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

Outcome Replay(const Crafted& board) {
  Playfield start = StartUp();
  board.build(start);
  testing::TwinRun run(start, board.width, board.height);
  Outcome outcome;
  for (const Event& event : board.events) {
    run.Run(event);
    outcome.states.push_back(run.fast());
    outcome.splits.push_back(testing::PlayCount(run.fast_platform(), kSplitSound.file_name));
    outcome.eats.push_back(testing::PlayCount(run.fast_platform(), kEatSound.file_name));
    outcome.draws.push_back(run.fast_platform().draws);
  }
  return outcome;
}

// The crafted boards must do what their names say, or they test nothing: every board checks
// its own.
TEST(CraftedBoard, TheQuirksHappen) {
  for (const Crafted& board : CraftedBoards()) {
    SCOPED_TRACE(board.name);
    ASSERT_TRUE(board.quirk) << "no check of its quirk";
    ASSERT_FALSE(board.events.empty());
    board.quirk(Replay(board));
  }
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
