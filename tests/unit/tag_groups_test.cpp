// The groups of parts by Tag that splits retag: the Tags they leave, and the memory a long chain
// of merges into groups that already exist may take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "motion/tag_groups.h"
#include "support/board.h"

namespace squirmaloo {
namespace {

// What a retag means, part by part: every part from `part` on with part's Tag takes `to`.
void RetagEachPart(std::vector<std::string>& tags, int part, const std::string& to) {
  const std::string from = tags[part];
  for (std::size_t p = part; p < tags.size(); ++p) {
    if (tags[p] == from) tags[p] = to;
  }
}

// A worm of `m` parts with Tag "0", then `m` one-part worms "1" to "m": each split of the first
// worm gives its tail a worm number whose group exists, so every retag merges about m parts.
TEST(TagGroups, AChainOfMergesKeepsItsMemoryWithinAFewTimesTheParts) {
  constexpr int m = 2000;
  std::vector<Shape> worm;
  for (int p = 0; p < 2 * m; ++p) {
    worm.push_back(testing::Part(0, 0, p < m ? "0" : std::to_string(p - m + 1)));
  }
  std::vector<std::string> expected;
  for (const Shape& part : worm) expected.push_back(part.Tag);

  TagIds ids;
  std::vector<TagId> tags;
  for (const Shape& part : worm) tags.push_back(ids.Of(part.Tag));
  TagGroups groups(tags);
  for (int k = 1; k < m; ++k) {
    groups.Retag(k, static_cast<TagId>(k));
    RetagEachPart(expected, k, std::to_string(k));
    ASSERT_LE(groups.StoredMembers(), 3u * worm.size()) << "after retag " << k;
  }
  for (int p = 0; p < 2 * m; ++p) ASSERT_EQ(ids.Text(groups.TagOf(p)), expected[p]) << "part " << p;
}

}  // namespace
}  // namespace squirmaloo
