// The hidden strip's marks stand out from the background by WCAG's 3:1 for graphics, each in its
// shape's own hue: only as much darker as that needs.
#include "look/edge_marks.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace squirmaloo {
namespace {

constexpr std::uint32_t kBackground = 0xECE9D8;

std::uint32_t Channel(std::uint32_t rgb, int shift) { return (rgb >> shift) & 0xFF; }

TEST(MarkColour, StandsOutInTheShapesOwnHueAndNoDarkerThanNeeded) {
  const struct {
    const char* what;
    std::uint32_t fill;
  } cases[] = {
      {"worm pink", 0xFF8080}, {"fresh food", 0xFF0000}, {"rotten food", 0xFF00FF},
      {"white", 0xFFFFFF},     {"the background", kBackground}, {"pale blue", 0xC0D8FF},
      {"dark green", 0x006000}, {"black", 0x000000},
  };
  for (const auto& c : cases) {
    const std::uint32_t mark = MarkColour(c.fill, kBackground);
    EXPECT_GE(Contrast(mark, kBackground), kMarkContrast) << c.what;
    // The same hue: every channel the same share of the fill's, to within rounding.
    int share = -1;
    for (int shift : {16, 8, 0}) {
      const std::uint32_t from = Channel(c.fill, shift);
      const std::uint32_t to = Channel(mark, shift);
      EXPECT_LE(to, from) << c.what;
      if (from >= 64) {
        const int this_share = static_cast<int>(to * 64 / from);
        if (share >= 0) {
          EXPECT_NEAR(this_share, share, 1) << c.what;
        }
        share = this_share;
      }
    }
    // A fill that stands out already is its own mark; any other is darkened only to the bound:
    // one step lighter would not do.
    if (Contrast(c.fill, kBackground) >= kMarkContrast) {
      EXPECT_EQ(mark, c.fill) << c.what;
    } else {
      EXPECT_LT(Contrast(mark, kBackground), kMarkContrast + 0.35) << c.what;
    }
  }
}

TEST(MarkColour, ContrastAsWcagReckonsIt) {
  EXPECT_NEAR(Contrast(0x000000, 0xFFFFFF), 21.0, 1e-9);
  EXPECT_NEAR(Contrast(0xFFFFFF, 0x000000), 21.0, 1e-9);
  EXPECT_NEAR(Contrast(0x777777, 0xFFFFFF), 4.48, 0.01);
  EXPECT_NEAR(Contrast(kBackground, kBackground), 1.0, 1e-9);
  // The marks as they were: worm pink half over the background.
  EXPECT_NEAR(Contrast(0xF5B4AC, kBackground), 1.43, 0.01);
}

}  // namespace
}  // namespace squirmaloo
