// Which key releases are the player's comforts, with which modifiers, and which put the help away.
#include "desktop/input/comfort_keys.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace squirmaloo {
namespace {

// ComfortOf is given key codes with modifier bits and must pick the right comfort or none, and
// PutsHelpAway is given bare codes. Each modifier is one bit, so a case joins them with |: kShift
// | kCtrl is 3.
constexpr std::int16_t kShift = 1;
constexpr std::int16_t kCtrl = 2;
constexpr std::int16_t kAlt = 4;

// Neighbouring rows differ mostly in the modifiers: 191 is help with Shift alone, but nothing when
// bare or with Ctrl added.
TEST(ComfortKeys, EachKeyWithItsModifiers) {
  const struct {
    const char* what;
    std::int16_t code;
    std::int16_t shift;
    Comfort comfort;
  } cases[] = {
      {"F1", 112, 0, Comfort::kHelp},
      {"F1 with Ctrl", 112, kCtrl, Comfort::kHelp},
      {"?", 191, kShift, Comfort::kHelp},
      {"/ alone", 191, 0, Comfort::kNone},
      {"Ctrl+?", 191, kShift | kCtrl, Comfort::kNone},
      {"M", 77, 0, Comfort::kMute},
      {"Shift+M", 77, kShift, Comfort::kMute},
      {"Ctrl+M", 77, kCtrl, Comfort::kNone},
      {"Alt+M", 77, kAlt, Comfort::kNone},
      {"-", 189, 0, Comfort::kQuieter},
      {"keypad -", 109, 0, Comfort::kQuieter},
      {"Ctrl+-", 189, kCtrl, Comfort::kNone},
      {"=", 187, 0, Comfort::kLouder},
      {"+", 187, kShift, Comfort::kLouder},
      {"keypad +", 107, 0, Comfort::kLouder},
      {"Alt++", 187, kAlt | kShift, Comfort::kNone},
      {"F11", 122, 0, Comfort::kFullscreen},
      {"Alt+Return", 13, kAlt, Comfort::kFullscreen},
      {"Return", 13, 0, Comfort::kNone},
      {"Left", 37, 0, Comfort::kNone},
      {"Right", 39, kAlt, Comfort::kNone},
      {"P", 80, 0, Comfort::kNone},
      {"F12", 123, 0, Comfort::kNone},
  };
  // EXPECT goes on after a failure, so one run names every wrong row.
  for (const auto& c : cases) EXPECT_EQ(ComfortOf(c.code, c.shift), c.comfort) << c.what;
}

TEST(ComfortKeys, TheKeysThatPutTheHelpAway) {
  for (const std::int16_t code : {37, 39, 80, 19, 27, 13, 32}) EXPECT_TRUE(PutsHelpAway(code)) << code;
  // Mute (77) and fullscreen (122) are among the keys that must leave the help standing.
  for (const std::int16_t code : {38, 40, 65, 77, 122, 16, 18, 0}) EXPECT_FALSE(PutsHelpAway(code)) << code;
}

}  // namespace
}  // namespace squirmaloo
