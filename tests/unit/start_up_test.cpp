// The playfield at start-up and Load's copies, and a step rounded once to single precision.
#include <string>

#include <gtest/gtest.h>

#include "motion/movement_tick.h"
#include "platform/headless_platform.h"
#include "playfield/counters.h"
#include "playfield/layout.h"

namespace squirmaloo {
namespace {

// Checks the state StartUp builds, then two operations run on such a state: Load, which appends a
// copy of the first element, and AdvanceAndWrap, which moves the worm. Each test that needs a
// playfield builds its own, so changes made in one never reach another. The step test takes its
// positions and widths from a table at the end.
TEST(StartUp, OneOfEachAlthoughEveryCounterShowsZero) {
  const Playfield field = StartUp();
  EXPECT_EQ(field.Parts.Caption, "0");
  EXPECT_EQ(field.Worms.Caption, "0");
  EXPECT_EQ(field.Foodnum.Caption, "0");
  EXPECT_EQ(field.Worm.size(), 1u);
  EXPECT_EQ(field.Food.size(), 1u);
  EXPECT_EQ(field.PartDir, std::vector<std::string>{"West"});
  EXPECT_EQ(field.WormHead, std::vector<std::int16_t>{0});
}

// What the replay document leaves out of the start-up state (replay/start_up checks the rest),
// in the stored layout's own figures, colours as RGB.
TEST(StartUp, FiguresColoursCounterPlacesAndTimersAreTheStoredLayouts) {
  const Playfield field = StartUp();
  // The size checks are ASSERTs because the lines below index element 0, which must not happen on
  // an empty vector.
  ASSERT_EQ(field.Worm.size(), 1u);
  ASSERT_EQ(field.Food.size(), 1u);
  EXPECT_EQ(field.Worm[0].figure, Figure::RoundedSquare);
  EXPECT_EQ(field.Worm[0].FillColor, 0xFF8080u);
  EXPECT_EQ(field.Food[0].figure, Figure::Oval);
  EXPECT_EQ(field.Food[0].FillColor, 0xFF0000u);
  EXPECT_EQ(field.Food[0].BorderColor, 0x000000u);

  const struct {
    const char* name;
    // Refers into field rather than copying, so field has to outlive the table.
    const Label& label;
    float left;
  } counters[] = {
      {"Foodnum", field.Foodnum, 1560}, {"Worms", field.Worms, 840}, {"Parts", field.Parts, 480}};
  for (const auto& counter : counters) {
    EXPECT_EQ(counter.label.Left, counter.left) << counter.name;
    EXPECT_EQ(counter.label.Top, 5760) << counter.name;
    EXPECT_EQ(counter.label.Width, 255) << counter.name;
    EXPECT_EQ(counter.label.Height, 255) << counter.name;
  }

  const struct {
    const char* name;
    const Timer& timer;
    int interval;
    bool enabled;
  } timers[] = {{"Shake", field.Shake, 1, false},
                {"BOOM", field.BOOM, 1, false},
                {"tmrFood", field.tmrFood, 6000, true},
                {"MoveWorm", field.MoveWorm, 200, true}};
  for (const auto& timer : timers) {
    EXPECT_EQ(timer.timer.Interval, timer.interval) << timer.name;
    EXPECT_EQ(timer.timer.Enabled, timer.enabled) << timer.name;
  }
}

TEST(StartUp, OuterSizeIsTheClientAreaPlusTheFrame) {
  EXPECT_EQ(OuterWidth(kClientWidth), 8340);
  EXPECT_EQ(OuterHeight(kClientHeight), 6630);
}

TEST(Load, CopiesElementZeroHidden) {
  Playfield field = StartUp();
  // Left and Tag are moved off their start-up values first, so a new element filled with start-up
  // values instead of a copy would fail.
  field.Worm[0].Left = 123.5f;
  field.Worm[0].Tag = "7";
  Load(field.Worm, 1);
  ASSERT_EQ(field.Worm.size(), 2u);
  EXPECT_EQ(field.Worm[1].Left, 123.5f);
  EXPECT_EQ(field.Worm[1].Tag, "7");
  EXPECT_EQ(field.Worm[1].figure, Figure::RoundedSquare);
  EXPECT_FALSE(field.Worm[1].Visible);
  EXPECT_TRUE(field.Worm[0].Visible);
}

// A step is the exact sum rounded once to single precision. Above 2^24 singles are 2 apart, so
// 2^24 + 3 rounds up to 2^24 + 4 and 2^24 + 1 rounds back to 2^24 (both ties go to even).
struct EastStep {
  const char* name;
  float left;
  float width;
  float expected_left;
};

class Advance : public ::testing::TestWithParam<EastStep> {};

TEST_P(Advance, EastStepIsRoundedOnceToSinglePrecision) {
  Playfield field = StartUp();
  HeadlessPlatform platform;
  // Far beyond the largest expected Left, 16777220, so reaching the window's edge cannot affect
  // the sum.
  platform.width = 1e9f;
  field.Worm[0].Left = GetParam().left;
  field.Worm[0].Width = GetParam().width;
  // The start-up direction is West, which would not add the width to Left.
  field.PartDir[0] = "East";
  AdvanceAndWrap(field, platform);
  // Compared exactly: EXPECT_FLOAT_EQ allows 4 units in the last place and would accept the
  // neighbouring single.
  EXPECT_EQ(field.Worm[0].Left, GetParam().expected_left);
}

// 16777219 lies midway between 16777218 and 16777220, so cutting off instead of rounding fails the
// second case; 16777217 rounded up to 16777218 fails the third.
INSTANTIATE_TEST_SUITE_P(Sums, Advance,
                         ::testing::Values(EastStep{"OneBodyLength", 3720, 405, 4125},
                                           EastStep{"ThreeAbove2To24TiesUpToEven", 16777216, 3, 16777220},
                                           EastStep{"OneAbove2To24TiesDownToEven", 16777216, 1, 16777216}),
                         [](const ::testing::TestParamInfo<EastStep>& info) {
                           // The name becomes the test's suffix, so it must be unique and hold no
                           // spaces or punctuation.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace squirmaloo
