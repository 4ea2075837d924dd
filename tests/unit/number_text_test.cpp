// The number text of the logic against the standard library's std::to_chars and
// std::from_chars, which this native build has: the same text for every class of value.
#include "playfield/number_text.h"

#include <bit>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace squirmaloo {
namespace {

// Without a format or precision std::to_chars gives the shortest text that reads back to the same
// value, fixed or scientific. A double needs at most 24 characters that way, so the call cannot
// run out of room. No terminating null is written, hence the string ends at result.ptr.
template <typename T>
std::string StandardText(T value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// Every value given, its negation and its neighbours one step up and down.
template <typename T>
int CheckAll(const std::vector<T>& values) {
  int wrong = 0;
  for (const T given : values) {
    // One step up from the largest finite value is infinity, so its text is compared too.
    for (const T value : {given, -given, std::nextafter(given, T(0)), std::nextafter(given, T(INFINITY))}) {
      const std::string mine = ShortestText(value);
      const std::string standard = StandardText(value);
      // Only a mismatch raises the count. The first ten are printed, the rest just counted, so a
      // broken conversion does not flood the log.
      if (mine != standard && ++wrong <= 10) {
        ADD_FAILURE() << "bits " << std::bit_cast<std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>(value)
                      << ": " << mine << " != " << standard;
      }
    }
  }
  return wrong;
}

struct ValueClass {
  const char* name;
  std::vector<float> values;
};

std::vector<float> Integers() {
  std::vector<float> values;
  for (int i = 0; i <= 33000; i += (i < 1000 ? 1 : 7)) values.push_back(static_cast<float>(i));
  for (float f = 65536; f < 3e38f; f *= 3.0f) values.push_back(std::floor(f));
  for (int e = 0; e <= 38; ++e) values.push_back(std::pow(10.0f, static_cast<float>(e)));
  // Below a power of two floats lie half as far apart as above it, so the range of texts that read
  // back to it is lopsided.
  for (int e = 0; e < 128; ++e) values.push_back(std::ldexp(1.0f, e));
  return values;
}

std::vector<float> Halves() {
  std::vector<float> values;
  for (int i = -20001; i <= 20001; i += 2) values.push_back(i / 2.0f);
  // From 4194304, which is 2^22, floats are 0.5 apart, so the eighths round to halves: i = 3 gives
  // 4194304.5.
  for (int i = 1; i < 2000; ++i) values.push_back(i / 8.0f + 4194304.0f);
  return values;
}

std::vector<float> Tiny() {
  std::vector<float> values;
  for (int e = -1; e >= -38; --e) values.push_back(std::pow(10.0f, static_cast<float>(e)));
  for (float f = 0.7f; f > FLT_MIN; f /= 3.1f) values.push_back(f);
  values.push_back(FLT_MIN);
  values.push_back(0.1f);
  values.push_back(0.3f);
  return values;
}

std::vector<float> Subnormal() {
  std::vector<float> values;
  // Runs through the patterns 1, 4, 13, 40 and so on, stopping before 0x00800000, the smallest
  // normal float.
  for (std::uint32_t bits = 1; bits < 0x00800000u; bits = bits * 3 + 1) values.push_back(std::bit_cast<float>(bits));
  values.push_back(std::bit_cast<float>(0x007FFFFFu));
  values.push_back(FLT_TRUE_MIN);
  return values;
}

std::vector<float> Huge() {
  std::vector<float> values;
  for (float f = 1e30f; f < FLT_MAX / 1.3f; f *= 1.3f) values.push_back(f);
  for (int e = 100; e < 128; ++e) values.push_back(std::ldexp(1.0f, e));
  values.push_back(FLT_MAX);
  // Floats are 8 apart here, so 123456790 is as short and reads back the same; the standard then
  // takes the text closest to the value.
  values.push_back(123456792.0f);
  values.push_back(1e10f);
  return values;
}

std::vector<float> RandomBits() {
  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937 random(20);
  std::vector<float> values;
  while (values.size() < 150000) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

class SingleText : public ::testing::TestWithParam<ValueClass> {};

TEST_P(SingleText, IsTheStandardShortestText) { EXPECT_EQ(CheckAll(GetParam().values), 0); }

INSTANTIATE_TEST_SUITE_P(Classes, SingleText,
                         ::testing::Values(ValueClass{"integers", Integers()}, ValueClass{"halves", Halves()},
                                           ValueClass{"tiny", Tiny()}, ValueClass{"subnormal", Subnormal()},
                                           ValueClass{"huge", Huge()}, ValueClass{"random", RandomBits()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SingleText, ZeroAndTheLargestKeepTheirForm) {
  EXPECT_EQ(ShortestText(0.0f), "0");
  EXPECT_EQ(ShortestText(-0.0f), "-0");
  EXPECT_EQ(ShortestText(FLT_MAX), "3.4028235e+38");
  EXPECT_EQ(ShortestText(0.1f), "0.1");
  EXPECT_EQ(ShortestText(FLT_TRUE_MIN), "1e-45");
}

TEST(DoubleText, IsTheStandardShortestText) {
  std::mt19937_64 random(20);
  // 1e22 is the largest power of ten a double holds exactly; 1e23 is already rounded.
  std::vector<double> values = {0.0, 1.0, 0.1, 3.5, 32767.0, 1e22, 1e23, DBL_MAX, DBL_MIN, DBL_TRUE_MIN};
  for (int i = 0; i < 40000; ++i) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) values.push_back(value);
  }
  for (int i = 0; i <= 4000; ++i) values.push_back(i / 4.0);
  EXPECT_EQ(CheckAll(values), 0);
}

TEST(ReadDecimal, ReadsAsFromChars) {
  // 2.5e-324 is just over half the smallest subnormal, so it must round up to that and not to
  // zero.
  const char* texts[] = {"0", "-0", "1", "32767", "3.5", "0.1", "1e-45", "2.5e-324", "1.7976931348623157e308",
                         "123456792", "1E5", ".5", "5.", "-1.25e-3", "0x10", "1e", "--1", "", " 1", "1 ", "nan"};
  for (const char* text : texts) {
    const std::string_view view(text);
    double standard = 0;
    const auto result = std::from_chars(view.data(), view.data() + view.size(), standard);
    // std::from_chars is content with a leading part: it reads 0 from "0x10" and stops at the x.
    // Only a text used up to its end counts as a number.
    const bool whole = result.ec == std::errc() && result.ptr == view.data() + view.size() && !view.empty();
    const std::optional<double> mine = ReadDecimal(view);
    ASSERT_EQ(mine.has_value(), whole) << text;
    if (whole && !std::isnan(standard)) {
      // Comparing bits tells -0 from 0, which == would not.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(*mine), std::bit_cast<std::uint64_t>(standard)) << text;
    }
  }
}

// These stand apart from the table because std::from_chars reports such texts as out of range,
// while ReadDecimal returns a value.
TEST(ReadDecimal, BeyondTheRangeIsInfiniteAndBelowItZero) {
  EXPECT_EQ(ReadDecimal("1e400"), INFINITY);
  EXPECT_EQ(ReadDecimal("-1e400"), -INFINITY);
  const std::optional<double> tiny = ReadDecimal("-1e-400");
  ASSERT_TRUE(tiny.has_value());
  EXPECT_EQ(*tiny, 0.0);
  // -0.0 equals 0.0, so the sign needs its own check.
  EXPECT_TRUE(std::signbit(*tiny));
}

}  // namespace
}  // namespace squirmaloo
