// Which key releases are the player's comforts, with which modifiers and typing which character,
// and which put the help away.
#include "session/key_table.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace squirmaloo {
namespace {

// Neighbouring rows mostly differ in one input, so a failure points at the rule that broke: 77
// mutes bare or with kShift, but gives kNone with kCtrl or kAlt.
TEST(ComfortKeys, EachKeyWithItsModifiers) {
  const struct {
    const char* what;
    std::int16_t code;
    std::int16_t shift;
    // With 0 here the key code and modifiers decide alone. A character given can overrule the
    // code: 191 with kShift is help for 0 or U'?', but kNone for U'_'.
    char32_t typed;
    Comfort comfort;
  } cases[] = {
      {"F1", 112, 0, 0, Comfort::kHelp},
      {"F1 with Ctrl", 112, kCtrl, 0, Comfort::kHelp},
      {"?", 191, kShift, 0, Comfort::kHelp},
      {"/ alone", 191, 0, 0, Comfort::kNone},
      {"? typed by the /? key", 191, kShift, U'?', Comfort::kHelp},
      {"? typed on a German keyboard (Shift+ß)", 219, kShift, U'?', Comfort::kHelp},
      {"? typed on a French keyboard (Shift+,)", 188, kShift, U'?', Comfort::kHelp},
      {"? whose key the front end cannot name", 0, kShift, U'?', Comfort::kHelp},
      {"Ctrl with a typed ?", 219, kShift | kCtrl, U'?', Comfort::kNone},
      {"the /? key shifted typing another character", 191, kShift, U'_', Comfort::kNone},
      {"- as Firefox gives it", 173, 0, 0, Comfort::kQuieter},
      {"=+ as Firefox gives it", 61, kShift, 0, Comfort::kLouder},
      {"Ctrl+?", 191, kShift | kCtrl, 0, Comfort::kNone},
      {"M", 77, 0, 0, Comfort::kMute},
      {"Shift+M", 77, kShift, 0, Comfort::kMute},
      {"Ctrl+M", 77, kCtrl, 0, Comfort::kNone},
      {"Alt+M", 77, kAlt, 0, Comfort::kNone},
      {"-", 189, 0, 0, Comfort::kQuieter},
      {"keypad -", 109, 0, 0, Comfort::kQuieter},
      {"Ctrl+-", 189, kCtrl, 0, Comfort::kNone},
      {"=", 187, 0, 0, Comfort::kLouder},
      {"+", 187, kShift, 0, Comfort::kLouder},
      {"keypad +", 107, 0, 0, Comfort::kLouder},
      {"Alt++", 187, kAlt | kShift, 0, Comfort::kNone},
      {"F11", 122, 0, 0, Comfort::kFullscreen},
      {"Alt+Return", 13, kAlt, 0, Comfort::kFullscreen},
      {"Return", 13, 0, 0, Comfort::kNone},
      {"Left", 37, 0, 0, Comfort::kNone},
      {"Right", 39, kAlt, 0, Comfort::kNone},
      {"P", 80, 0, 0, Comfort::kNone},
      {"F12", 123, 0, 0, Comfort::kNone},
  };
  for (const auto& c : cases) EXPECT_EQ(ComfortOf(c.code, c.shift, c.typed), c.comfort) << c.what;
}

// The two sets overlap without being equal: 13, 32 and 27 do both, while 37, 39, 80 and 19 put the
// help away but leave the box standing.
TEST(ComfortKeys, TheKeysThatPutTheHelpAwayAndThoseThatDismissTheBox) {
  for (const std::int16_t code : {37, 39, 80, 19, 27, 13, 32}) EXPECT_TRUE(PutsHelpAway(code)) << code;
  for (const std::int16_t code : {38, 40, 65, 77, 122, 16, 18, 0}) EXPECT_FALSE(PutsHelpAway(code)) << code;
  for (const std::int16_t code : {13, 32, 27}) EXPECT_TRUE(DismissesBox(code)) << code;
  for (const std::int16_t code : {37, 39, 80, 19, 77, 112, 0}) EXPECT_FALSE(DismissesBox(code)) << code;
}

// Runs each listed key's own code, chord and typed character through the lookups, so an entry
// added to the table is checked without a new row here.
TEST(NamedKeys, EachDoesWhatItsNameIsListedFor) {
  for (const NamedKey& key : kNamedKeys) {
    const Comfort comfort = ComfortOf(key.key_code, key.chord, key.typed);
    // A new role needs its own case, since a key matching none would pass with nothing expected of
    // it.
    switch (key.role) {
      case KeyRole::kSteer:
        // PutsHelpAway holds for 80 and 19 too, so it cannot mark a steering key by itself; pause
        // keys are ruled out separately.
        EXPECT_TRUE(comfort == Comfort::kNone && !IsPauseKey(key.key_code) && PutsHelpAway(key.key_code)) << key.name;
        break;
      case KeyRole::kPause:
        EXPECT_TRUE(comfort == Comfort::kNone && IsPauseKey(key.key_code)) << key.name;
        break;
      case KeyRole::kComfort:
        // Any comfort will do here; which key gives which is pinned by the rows of
        // EachKeyWithItsModifiers.
        EXPECT_NE(comfort, Comfort::kNone) << key.name;
        break;
      case KeyRole::kBox:
        // DismissesBox sees no chord, so the comfort check must: 13 dismisses the box, yet with
        // kAlt it is kFullscreen.
        EXPECT_TRUE(comfort == Comfort::kNone && DismissesBox(key.key_code)) << key.name;
        break;
      case KeyRole::kQuit:
        EXPECT_TRUE(comfort == Comfort::kNone && Quits(key.key_code, key.chord)) << key.name;
        break;
    }
  }
}

}  // namespace
}  // namespace squirmaloo
