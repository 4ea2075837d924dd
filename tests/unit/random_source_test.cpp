// The logic's random numbers: the same sequence on every run, from the unseeded generator.
#include "platform/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>

namespace squirmaloo {
namespace {

// Written out once from the generator's outputs: the first five draws of every game, and the
// 10000th, from the output the C++ standard fixes for a default-constructed std::mt19937
// (4123659995). Each is a whole number of 2^-24 and so exact as a single.
TEST(RandomSource, EveryGameDrawsTheSameValuesFromTheStart) {
  RandomSource source;
  const float first[] = {0.814723670482635498046875f, 0.13547694683074951171875f,
                         0.90579187870025634765625f, 0.835008561611175537109375f,
                         0.126986801624298095703125f};
  for (float expected : first) {
    const float value = source.Next();
    EXPECT_EQ(value, expected) << std::setprecision(9) << value << " != " << expected;
  }
  for (int draw = 6; draw < 10000; ++draw) source.Next();
  const float value = source.Next();
  EXPECT_EQ(value, 0.96011435985565185546875f) << std::setprecision(9) << value;
}

// Every draw lies in [0, 1) on the grid of 2^-24, which single precision holds exactly: a
// division of the full 32 bits would round, and could reach 1.
TEST(RandomSource, DrawsAreWholeNumbersOf2ToTheMinus24BelowOne) {
  RandomSource source;
  for (int draw = 0; draw < 100000; ++draw) {
    const float value = source.Next();
    ASSERT_GE(value, 0.0f) << draw;
    ASSERT_LT(value, 1.0f) << draw;
    const float scaled = std::ldexp(value, 24);
    ASSERT_EQ(scaled, std::floor(scaled)) << draw;
  }
}

}  // namespace
}  // namespace squirmaloo
