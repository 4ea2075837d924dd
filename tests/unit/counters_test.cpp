// The text counters: raised as the shortest decimal text, read back only from canonical
// decimal text within the limit.
#include "playfield/counters.h"

#include <gtest/gtest.h>

namespace squirmaloo {
namespace {

TEST(Counters, RaiseWritesTheShortestDecimalText) {
  Label counter{0, 0, 255, 255, "9"};
  RaiseCounter(counter);
  EXPECT_EQ(counter.Caption, "10");
  EXPECT_EQ(CounterValue(counter), 10);
  counter.Caption = "32766";
  RaiseCounter(counter);
  EXPECT_EQ(counter.Caption, "32767");
}

TEST(Counters, NumberTextHasNoTrailingFraction) {
  EXPECT_EQ(NumberText(1), "1");
  EXPECT_EQ(NumberText(3.5), "3.5");
  EXPECT_EQ(NumberText(0), "0");
}

TEST(Counters, CounterTextIsCanonicalDecimalWithinTheLimit) {
  for (const char* good : {"0", "7", "10", "32767"}) EXPECT_TRUE(IsCounterText(good)) << good;
  for (const char* bad : {"", "-1", "+1", "01", "32768", "99999", "1 ", "1.0", "1e3", "x"}) {
    EXPECT_FALSE(IsCounterText(bad)) << bad;
  }
}

}  // namespace
}  // namespace squirmaloo
