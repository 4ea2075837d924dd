// The logic's random numbers: the same sequence on every run, from the unseeded generator.
#include "platform/random_source.h"

#include <gtest/gtest.h>

namespace squirmaloo {
namespace {

TEST(RandomSource, StartsFromTheUnseededGeneratorAndUsesItsTop24Bits) {
  RandomSource source;
  // 3499211612 and 581869302 are the first two outputs of std::mt19937 with its default seed.
  EXPECT_EQ(source.Next(), static_cast<float>(3499211612u >> 8) / 16777216.0f);
  EXPECT_EQ(source.Next(), static_cast<float>(581869302u >> 8) / 16777216.0f);
}

}  // namespace
}  // namespace squirmaloo
