// The counters never pass 32767: at the limit food is still eaten and still rots, and a bite
// does nothing, however the limit was reached.
#include <string>

#include <gtest/gtest.h>

#include "food/food_tick.h"
#include "motion/movement_tick.h"
#include "support/board.h"

namespace squirmaloo {
namespace {

using testing::Food;
using testing::Part;
using testing::RunUntil;

struct Limit {
  const char* name;
  int last_index;        // the counter's value before the handler runs
  std::string counter_after;
  std::size_t elements_after;
};

class PartsAtLimit : public ::testing::TestWithParam<Limit> {};

// One head on a fresh food, every other part piled up far from it.
TEST_P(PartsAtLimit, FreshFoodIsEatenButAddsNoPartPastTheLimit) {
  Playfield field = StartUp();
  std::vector<Shape> parts(static_cast<std::size_t>(GetParam().last_index) + 1, Part(0, 0));
  parts[0] = Part(4000, 3000);
  testing::SetParts(field, parts, std::vector<std::string>(parts.size(), ""));
  testing::SetFood(field, {Food(4100, 3100)});
  HeadlessPlatform platform;

  MovementTick(field, platform);

  EXPECT_EQ(testing::Plays(platform), std::vector<std::string>{"eat.wav"});
  EXPECT_FALSE(field.Food[0].Visible);
  EXPECT_EQ(field.Food[0].FillColor, kRed);
  EXPECT_EQ(field.Parts.Caption, GetParam().counter_after);
  EXPECT_EQ(field.Worm.size(), GetParam().elements_after);
  EXPECT_EQ(field.PartDir.size(), GetParam().elements_after);
}

std::string LimitName(const ::testing::TestParamInfo<Limit>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Parts, PartsAtLimit,
                         ::testing::Values(Limit{"OneBelow", 32766, "32767", 32768},
                                           Limit{"AtTheLimit", 32767, "32767", 32768}),
                         LimitName);

class FoodnumAtLimit : public ::testing::TestWithParam<Limit> {};

// Every food rotten but the last, which is fresh and on the board.
TEST_P(FoodnumAtLimit, FoodStillRotsButNoFoodIsAddedPastTheLimit) {
  Playfield field = StartUp();
  const auto last = static_cast<std::size_t>(GetParam().last_index);
  std::vector<Shape> food(last + 1, Food(0, 0, kMagenta));
  food[last] = Food(100, 100);
  testing::SetFood(field, food);
  HeadlessPlatform platform;

  FoodTick(field, platform);

  EXPECT_EQ(field.Food[last].FillColor, kMagenta);
  EXPECT_TRUE(field.Food[last].Visible);
  EXPECT_EQ(field.Foodnum.Caption, GetParam().counter_after);
  ASSERT_EQ(field.Food.size(), GetParam().elements_after);
  // A food added below the limit waits, hidden and fresh, for the next food tick.
  if (GetParam().last_index < kCounterLimit) {
    EXPECT_FALSE(field.Food.back().Visible);
    EXPECT_EQ(field.Food.back().FillColor, kRed);
  }
  EXPECT_EQ(platform.draws, 0u);
}

INSTANTIATE_TEST_SUITE_P(Foodnum, FoodnumAtLimit,
                         ::testing::Values(Limit{"OneBelow", 32766, "32767", 32768},
                                           Limit{"AtTheLimit", 32767, "32767", 32768}),
                         LimitName);

// Two heads, each with its centre inside the other, bite each other every tick and the number of
// worms doubles: the limit is reached in play, and from then on a bite does nothing at all.
TEST(WormsAtLimit, TwoStuckHeadsDoubleTheWormsUntilTheLimitThenBitesDoNothing) {
  Playfield field = StartUp();
  testing::SetParts(field, {Part(1000, 1000, "0"), Part(1100, 1100, "1")}, {"", ""});
  testing::SetHeads(field, {0, 1});
  testing::SetFood(field, {Food(0, 0, kRed, false)});
  HeadlessPlatform platform;

  const auto ticks = RunUntil([&] { MovementTick(field, platform); },
                              [&] { return field.Worms.Caption == "32767"; }, 20);
  // 1, 3, 7, ... 2^(k+1) - 1 worms after k ticks.
  ASSERT_EQ(ticks, std::optional<std::size_t>(14));
  EXPECT_EQ(testing::PlayCount(platform), 32766u);

  const std::vector<Shape> before = field.Worm;
  MovementTick(field, platform);
  EXPECT_EQ(field.Worms.Caption, "32767");
  EXPECT_EQ(field.WormHead.size(), 32768u);
  EXPECT_EQ(testing::PlayCount(platform), 32766u);
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(field.Worm[i].Tag, before[i].Tag);
    EXPECT_EQ(field.Worm[i].Left, before[i].Left);
    EXPECT_EQ(field.Worm[i].Top, before[i].Top);
  }
}

// A run of millions in one tick: every worm number on one head, on 101 rotten foods. Every
// play is counted, and the platform holds them as one run, so memory follows the state.
TEST(WormsAtLimit, MillionsOfPlaysInOneTickAreHeldAsOneRun) {
  Playfield field = StartUp();
  testing::SetParts(field, {Part(1000, 1000, "0")}, {""});
  testing::SetHeads(field, std::vector<std::int16_t>(32768, 0));
  testing::SetFood(field, std::vector<Shape>(101, Food(1100, 1100, kMagenta)));
  HeadlessPlatform platform;
  MovementTick(field, platform);
  ASSERT_EQ(platform.sounds.size(), 1u);
  EXPECT_EQ(platform.sounds[0].file_name, "eat.wav");
  EXPECT_EQ(platform.sounds[0].plays, 32768u * 101u);
  EXPECT_TRUE(field.Shake.Enabled);
}

}  // namespace
}  // namespace squirmaloo
