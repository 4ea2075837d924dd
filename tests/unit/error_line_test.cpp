// The driver's error line quotes at most an excerpt of a bad text, however long the text: a
// 10 MB token made a line of 10 MB. Every place that quotes input text (with a text of 1 MB), and
// the excerpt's cut.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "document/one_line.h"
#include "replay/driver.h"

namespace squirmaloo {
namespace {

using nlohmann::ordered_json;

const std::string kHuge(1'000'000, 'w');
const std::string kCut = std::string(kExcerptCharacters, 'w') + "...";

// A document whose expect holds the start state but for a Tag of 1 MB.
std::string ExpectingAHugeTag() {
  ordered_json state = ordered_json::parse(RunDriverInProcess(R"({"events":[]})").out)["state"];
  state["Worm"][0]["Tag"] = kHuge;
  return ordered_json{{"events", ordered_json::array()}, {"expect", {{"state", state}, {"ended", false}}}}.dump();
}

TEST(ErrorLine, QuotesAnExcerptOfAHugeText) {
  const struct {
    const char* about;
    std::string document;
    int status;
    std::string line;
  } cases[] = {
      {"unknown event", R"({"events":[")" + kHuge + R"("]})", 2, "unknown event \"" + kCut + "\" at events[0]"},
      {"key code", R"({"events":["keyup )" + std::string(1'000'000, '1') + R"("]})", 2,
       "key code \"" + std::string(kExcerptCharacters, '1') + "...\" is not a 16-bit integer at events[0]"},
      {"size", R"({"events":["resize )" + kHuge + R"( 5"]})", 2, "size \"" + kCut + "\" is not a finite number at events[0]"},
      {"words", R"({"events":["tick )" + kHuge + R"("]})", 2,
       "wrong number of words in event \"tick " + std::string(kExcerptCharacters - 5, 'w') + "...\" at events[0]"},
      {"key of the document", R"({")" + kHuge + R"(":1,"events":[]})", 2, "unknown key \"" + kCut + "\" at document"},
      {"key of the state", R"({"state":{")" + kHuge + R"(":1},"events":[]})", 2, "unknown key \"" + kCut + "\" at state"},
      {"key of a part", R"({"state":{"Worm":[{"Left":0,"Top":0,")" + kHuge + R"(":1}]},"events":[]})", 2,
       "unknown key \"" + kCut + "\" at state.Worm[0]"},
      {"colour", R"({"state":{"Food":[{"Left":0,"Top":0,"FillColor":")" + kHuge + R"("}]},"events":[]})", 2,
       "colour \"" + kCut + "\" is not #rrggbb at state.Food[0].FillColor"},
      {"counter", R"({"state":{"Parts":")" + kHuge + R"("},"events":[]})", 2,
       "counter \"" + kCut + "\" is not decimal text from 0 to 32767 at state.Parts"},
      {"key of expect", R"({"events":[],"expect":{")" + kHuge + R"(":1}})", 2, "unknown key \"" + kCut + "\" at expect"},
      {"a differing text", ExpectingAHugeTag(), 1,
       "differs from expect at state.Worm[0].Tag: \"0\" != \"" + std::string(kExcerptCharacters - 1, 'w') + "..."},
  };
  for (const auto& c : cases) {
    const DriverOutcome outcome = RunDriverInProcess(c.document);
    EXPECT_EQ(outcome.status, c.status) << c.about;
    EXPECT_EQ(outcome.err, "squirmaloo-replay: " + c.line + "\n") << c.about << ": " << outcome.err.substr(0, 300);
  }
}

TEST(Excerpt, CutsAfterItsCharactersAndNeverInOne) {
  const std::string fits(kExcerptCharacters, 'a');
  EXPECT_EQ(Excerpt(""), "");
  EXPECT_EQ(Excerpt(fits), fits);
  EXPECT_EQ(Excerpt(fits + "b"), fits + "...");
  // Characters are counted, not bytes: sixty of them in two bytes each are taken whole.
  std::string accents;
  for (std::size_t i = 0; i < kExcerptCharacters; ++i) accents += "\xc3\xa9";
  EXPECT_EQ(Excerpt(accents), accents);
  EXPECT_EQ(Excerpt(accents + "\xe2\x82\xac"), accents + "...");
  const std::string before = std::string(kExcerptCharacters - 1, 'a') + "\xe2\x82\xac";
  EXPECT_EQ(Excerpt(before + "tail"), before + "...");
}

}  // namespace
}  // namespace squirmaloo
