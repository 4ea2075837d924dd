// The game-over box's layout: centred on the client area at each scale, shrunk to fit a smaller
// one, and a click on OK only when both press and release are on it.
#include <gtest/gtest.h>

#include "look/box_layout.h"

namespace squirmaloo {
namespace {

struct LayoutCase {
  const char* name;
  int client_w;
  int client_h;
  double factor;
  TextSize line;
  TextSize label;
  LookRect panel;
  LookRect text;
  LookRect button;
  LookRect label_place;
  int border;
};

class BoxLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BoxLayoutTest, PlacesEveryPart) {
  const LayoutCase& c = GetParam();
  const BoxLayout box = LayOutBox(c.client_w, c.client_h, c.factor, {c.line}, c.label);
  EXPECT_EQ(box.panel, c.panel);
  ASSERT_EQ(box.lines.size(), 1u);
  EXPECT_EQ(box.lines[0], c.text);
  EXPECT_EQ(box.button, c.button);
  EXPECT_EQ(box.label, c.label_place);
  EXPECT_EQ(box.border, c.border);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, BoxLayoutTest,
    ::testing::Values(
        LayoutCase{"at_96_dpi", 548, 415, 1, {300, 15}, {20, 15},
                   {102, 162, 344, 91}, {124, 180, 300, 15}, {230, 211, 88, 28}, {264, 217, 20, 15}, 1},
        LayoutCase{"at_192_dpi", 1096, 830, 2, {600, 30}, {40, 30},
                   {204, 324, 688, 182}, {248, 360, 600, 30}, {460, 422, 176, 56}, {528, 435, 40, 30}, 2},
        // 1.5: every size rounded on its own, the button's height from the padding around its label.
        LayoutCase{"at_144_dpi", 822, 623, 1.5, {450, 22}, {30, 40},
                   {153, 242, 516, 138}, {186, 269, 450, 22}, {345, 315, 132, 44}, {396, 317, 30, 40}, 2},
        // Too large for the client area: shrunk, its words too, to leave 8 pixels around it,
        // every length rounded on its own at the smaller size.
        LayoutCase{"shrunk_into_the_least_client", 100, 100, 1, {300, 15}, {20, 15},
                   {8, 39, 83, 22}, {13, 43, 73, 4}, {39, 51, 21, 7}, {47, 52, 5, 4}, 1},
        LayoutCase{"shrunk_into_an_odd_client", 101, 100, 1, {300, 15}, {20, 15},
                   {8, 39, 84, 22}, {13, 43, 74, 4}, {39, 51, 22, 7}, {47, 52, 5, 4}, 1},
        // A label wider than the button's least width widens the button, and a line shorter
        // than the button leaves the panel as wide as the button needs.
        LayoutCase{"wide_label", 500, 400, 1, {60, 15}, {100, 15},
                   {162, 154, 176, 91}, {220, 172, 60, 15}, {184, 203, 132, 28}, {200, 209, 100, 15}, 1}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(BoxLayout, StacksLinesCentredEachOnItsOwn) {
  const BoxLayout box = LayOutBox(600, 400, 1, {{200, 15}, {100, 16}}, {20, 15});
  ASSERT_EQ(box.lines.size(), 2u);
  EXPECT_EQ(box.lines[0], (LookRect{box.panel.x + 22, box.panel.y + 18, 200, 15}));
  EXPECT_EQ(box.lines[1], (LookRect{box.panel.x + 72, box.panel.y + 33, 100, 16}));
  EXPECT_EQ(box.button.y, box.panel.y + 18 + 31 + 16);
}

TEST(BoxLayout, SplitsLinesAtLineFeeds) {
  EXPECT_EQ(BoxLines("Game Over."), (std::vector<std::string>{"Game Over."}));
  EXPECT_EQ(BoxLines("a\nb\n"), (std::vector<std::string>{"a", "b", ""}));
  EXPECT_EQ(BoxLines(""), (std::vector<std::string>{""}));
}

TEST(OkClick, NeedsPressAndReleaseOnTheButton) {
  const BoxLayout box = LayOutBox(548, 415, 1, {{300, 15}}, {20, 15});  // OK at 230,211 88x28
  struct Click {
    int press_x, press_y, release_x, release_y;
    bool dismisses;
  };
  const Click clicks[] = {
      {231, 212, 300, 230, true},   // within, anywhere on the button
      {230, 211, 317, 238, true},   // its first and last pixels
      {229, 212, 250, 220, false},  // pressed just left of it
      {250, 220, 318, 220, false},  // released just right of it
      {250, 220, 250, 239, false},  // released just below it
      {10, 10, 250, 220, false},    // pressed outside the box, released on OK
  };
  for (const Click& c : clicks) {
    OkClick click;
    click.Press(box, c.press_x, c.press_y);
    EXPECT_EQ(click.Release(box, c.release_x, c.release_y), c.dismisses)
        << c.press_x << "," << c.press_y << " -> " << c.release_x << "," << c.release_y;
  }
  // A release is a click only after its own press.
  OkClick click;
  click.Press(box, 250, 220);
  EXPECT_TRUE(click.Release(box, 250, 220));
  EXPECT_FALSE(click.Release(box, 250, 220));
}

}  // namespace
}  // namespace squirmaloo
