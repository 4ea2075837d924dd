// The state's one list of fields: what the writers write is what the reader reads back and what
// `expect` requires, field for field.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "document/document_error.h"
#include "document/expect.h"
#include "document/state_fields.h"
#include "document/state_json.h"
#include "support/board.h"

namespace squirmaloo {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// One fully changed playfield is written to JSON and then used three ways: its keys are compared
// with the lists, it is read back and written again, and it is handed to ReadExpect with one key
// missing at a time. KeysOf returns views into the object's own key strings, so the object must
// outlive the result. The lists from StateKeys and ShapeKeys drive the loops, so a field added to
// them is covered without a change here.
std::vector<std::string_view> KeysOf(const ordered_json& object) {
  std::vector<std::string_view> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

// Every field away from its start-up value, so a field written but not read shows.
Playfield EveryFieldChanged() {
  Playfield field = StartUp();
  testing::SetParts(field, {testing::Part(1.5f, -2, "7"), testing::Part(3000, 4000, "")},
                    {"North", "West"});
  // Must follow SetParts: a start-up worm has a single part, so index 1 doesn't exist before it.
  field.Worm[1].Visible = false;
  field.Worm[1].Width = 100;
  field.Worm[1].Height = 0.25f;
  testing::SetFood(field, {testing::Food(10, 20, kMagenta, false), testing::Food(30, 40)});
  testing::SetHeads(field, {1, 0});
  // Flipping, unlike setting a fixed value, differs from start-up whichever way a timer begins.
  field.MoveWorm.Enabled = !field.MoveWorm.Enabled;
  field.tmrFood.Enabled = !field.tmrFood.Enabled;
  field.Shake.Enabled = !field.Shake.Enabled;
  field.BOOM.Enabled = !field.BOOM.Enabled;
  return field;
}

// The document's order, written out here rather than taken from the writer: a `differs` line
// names the first differing field in this order.
const std::vector<std::string_view> kStateOrder = {
    "Width", "Height", "Parts", "Worms", "Foodnum", "Worm", "Food", "PartDir", "WormHead",
    "MoveWorm", "tmrFood", "Shake", "BOOM"};
const std::vector<std::string_view> kPartOrder = {"Left", "Top", "Width", "Height", "Visible",
                                                  "Tag"};
const std::vector<std::string_view> kFoodOrder = {"Left", "Top", "Width", "Height", "Visible",
                                                  "FillColor"};

TEST(StateFields, TheWrittenStateHasTheDocumentsKeysInItsOrder) {
  const ordered_json state = StateJson(EveryFieldChanged(), {9000, 7000});
  EXPECT_EQ(KeysOf(state), kStateOrder);
  EXPECT_EQ(KeysOf(state["Worm"][0]), kPartOrder);
  EXPECT_EQ(KeysOf(state["Food"][0]), kFoodOrder);
  // The reader and `expect` know the same keys.
  EXPECT_EQ(StateKeys(), kStateOrder);
  EXPECT_EQ(ShapeKeys(ShapeKind::Part), kPartOrder);
  EXPECT_EQ(ShapeKeys(ShapeKind::Food), kFoodOrder);
}

TEST(StateFields, AWrittenStateReadsBackToItself) {
  const WindowSize window{9000, 7000};
  const ordered_json written = StateJson(EveryFieldChanged(), window);
  // Without this difference, a MergeState that read nothing would still pass, since the target
  // also begins as StartUp().
  ASSERT_NE(written, StateJson(StartUp(), {OuterWidth(kClientWidth), OuterHeight(kClientHeight)}));
  Playfield field = StartUp();
  WindowSize read;
  MergeState(json::parse(written.dump()), field, read);
  EXPECT_EQ(StateJson(field, read), written);
}

// `expect` holds a whole state: leaving out any one field of the list is bad input.
TEST(StateFields, ExpectRequiresEveryListedKey) {
  const ordered_json written = StateJson(EveryFieldChanged(), {9000, 7000});
  for (std::string_view key : StateKeys()) {
    // Parsed afresh for each key, so exactly one is missing and the message can name only that
    // one.
    json state = json::parse(written.dump());
    state.erase(std::string(key));
    const json expect = {{"state", state}, {"ended", false}};
    try {
      ReadExpect(expect);
      // Reached only when nothing was thrown; it records the failure and lets the loop try the
      // remaining keys.
      ADD_FAILURE() << "expect without " << key << " was read";
    } catch (const DocumentError& error) {
      EXPECT_EQ(error.message(), "missing key \"" + std::string(key) + "\" at expect.state");
    }
  }
  for (const char* name : {"Worm", "Food"}) {
    const ShapeKind kind = std::string(name) == "Worm" ? ShapeKind::Part : ShapeKind::Food;
    for (std::string_view key : ShapeKeys(kind)) {
      json state = json::parse(written.dump());
      // Only element 0 loses the key, hence the "[0]" in the path of the expected message.
      state[name][0].erase(std::string(key));
      try {
        ReadExpect({{"state", state}, {"ended", false}});
        ADD_FAILURE() << "expect without " << name << "[0]." << key << " was read";
      } catch (const DocumentError& error) {
        EXPECT_EQ(error.message(), "missing key \"" + std::string(key) + "\" at expect.state." +
                                       name + "[0]");
      }
    }
  }
}

}  // namespace
}  // namespace squirmaloo
