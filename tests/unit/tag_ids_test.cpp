// Tags as numbers: two Tags get the same id exactly when their texts are equal, and an id gives
// back its text, on worm numbers and on every text that only looks like one.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "motion/tag_ids.h"

namespace squirmaloo {
namespace {

std::string RandomTag(std::mt19937& random) {
  static const std::vector<std::string> edges = {"", "0", "00", "01", "7", "32767", "32768",
                                                 "999999999", "1000000000", "4294967296",
                                                 "-1", "+1", " 1", "1 ", "1e3", "0x10", "\xff"};
  std::uniform_int_distribution<int> pick(0, 3);
  if (pick(random) == 0) return edges[random() % edges.size()];
  const std::string alphabet = pick(random) == 0 ? "0123456789-a " : "0123456789";
  std::string text(random() % 12, ' ');
  for (char& c : text) c = alphabet[random() % alphabet.size()];
  return text;
}

TEST(TagIds, EqualIdsExactlyForEqualTextsAndEachIdGivesItsTextBack) {
  std::mt19937 random(19);
  TagIds ids;
  std::vector<std::string> texts;
  std::vector<TagId> got;
  for (int i = 0; i < 3000; ++i) {
    texts.push_back(RandomTag(random));
    got.push_back(ids.Of(texts.back()));
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(ids.Text(got[i]), texts[i]);
    std::string written = "prior text";
    ids.WriteText(got[i], written);
    EXPECT_EQ(written, texts[i]);
    EXPECT_EQ(ids.Of(texts[i]), got[i]) << "not the same id again for \"" << texts[i] << "\"";
  }
  for (std::size_t i = 0; i < texts.size(); i += 7) {
    for (std::size_t j = 0; j < texts.size(); ++j) {
      ASSERT_EQ(got[i] == got[j], texts[i] == texts[j]) << "\"" << texts[i] << "\" and \"" << texts[j] << "\"";
    }
  }
  // A worm number's text is its number.
  EXPECT_EQ(ids.Of("32767"), 32767u);
  EXPECT_GE(ids.Of("0032767"), kFirstOtherTag);
}

}  // namespace
}  // namespace squirmaloo
