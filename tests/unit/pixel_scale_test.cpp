// Twips to pixels: where the screen's resolution comes from, the sizes it gives and the pixel
// edges shapes in a row share.
#include "desktop/window/pixel_scale.h"

#include <gtest/gtest.h>

#include <optional>

namespace squirmaloo {
namespace {

TEST(PixelScale, DpiComesFromXftThenGdkScaleThenDefault) {
  struct Case {
    std::optional<double> xft;
    const char* gdk;
    double dpi;
  };
  const Case cases[] = {
      {std::nullopt, nullptr, 96},  {192, nullptr, 192},       {144, "2", 144},
      {std::nullopt, "2", 192},     {std::nullopt, "3", 288},  {std::nullopt, "", 96},
      {std::nullopt, "1.5", 96},    {std::nullopt, "0", 96},   {std::nullopt, "x", 96},
      {0, "2", 192},                {-96, nullptr, 96},        {100000, nullptr, 96},
      {std::nullopt, "99", 96},     {120.5, nullptr, 120.5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseDpi(c.xft, c.gdk), c.dpi)
        << "xft " << (c.xft ? *c.xft : -1) << " gdk " << (c.gdk ? c.gdk : "(unset)");
  }
}

TEST(PixelScale, NinetySixDpiIsFifteenTwipsAPixel) {
  const PixelScale scale = ScaleForDpi(96);
  EXPECT_EQ(scale.twips_per_pixel, 15);
  EXPECT_EQ(scale.Edge(8220), 548);
  EXPECT_EQ(scale.Edge(6225), 415);
  const LookRect part = ToPixels(3720, 2640, 405, 405, scale.twips_per_pixel);
  EXPECT_EQ(part.x, 248);
  EXPECT_EQ(part.y, 176);
  EXPECT_EQ(part.w, 27);
  EXPECT_EQ(part.h, 27);
  EXPECT_EQ(scale.Twips(548), 8220);
}

TEST(PixelScale, DoubleDpiDoublesEverySize) {
  const PixelScale scale = ScaleForDpi(192);
  EXPECT_EQ(scale.Factor(), 2);
  EXPECT_EQ(scale.Edge(8220), 1096);
  EXPECT_EQ(scale.Edge(6225), 830);
  const LookRect part = ToPixels(3720, 2640, 405, 405, scale.twips_per_pixel);
  EXPECT_EQ(part.x, 496);
  EXPECT_EQ(part.w, 54);
}

// A Wayland output's scale is how many times larger than at 96 dpi everything is drawn.
TEST(PixelScale, OutputScaleMultipliesTheWindowSize) {
  struct Case {
    int pixels_per_point;
    int width;
    int height;
  };
  for (const Case c : {Case{1, 548, 415}, Case{2, 1096, 830}, Case{3, 1644, 1245}}) {
    const PixelScale scale = ScaleForOutput(c.pixels_per_point);
    EXPECT_EQ(scale.Factor(), c.pixels_per_point);
    EXPECT_EQ(scale.Edge(8220), c.width) << c.pixels_per_point;
    EXPECT_EQ(scale.Edge(6225), c.height) << c.pixels_per_point;
  }
}

// At 1.5x a part is 40.5 pixels: parts in a row must still touch, neither gap nor overlap, and a
// shape's pixel size must not depend on which side of zero it lies.
TEST(PixelScale, ShapesInARowShareTheirPixelEdges) {
  const PixelScale scale = ScaleForDpi(144);
  for (int start : {-4000, -405, 0, 5, 3000}) {
    for (int k = 0; k < 12; ++k) {
      const LookRect part = ToPixels(start + 405.0 * k, 0, 405, 405, scale.twips_per_pixel);
      const LookRect next = ToPixels(start + 405.0 * (k + 1), 0, 405, 405, scale.twips_per_pixel);
      EXPECT_EQ(part.x + part.w, next.x) << start << " " << k;
      EXPECT_GE(part.w, 40);
      EXPECT_LE(part.w, 41);
    }
  }
  EXPECT_EQ(ToPixels(-15, 0, 10, 10, scale.twips_per_pixel).w, ToPixels(15, 0, 10, 10, scale.twips_per_pixel).w);
}

// A scale whose window, frame and all, would not fit the screen's usable area is cut to the
// largest whole dpi at which it does; never below 96 dpi.
TEST(PixelScale, ScaleIsCutToWhatTheScreenHolds) {
  struct Case {
    double dpi;
    int usable_wide;
    int usable_high;
    double fitting_dpi;
  };
  const double outer_wide = 8340;
  const double outer_high = 6630;
  const Case cases[] = {
      {960, 1280, 1024, 221},  // 1280 px across is the bound: 8340 twips at 221 dpi is 1279.96 px
      {192, 1280, 1024, 192},  {221, 1280, 1024, 221}, {222, 1280, 1024, 221},
      {288, 1920, 1080, 234},  // 1080 px down is the bound
      {144, 400, 300, 96},     {96, 400, 300, 96},     {960, 0, 0, 960},
  };
  for (const Case& c : cases) {
    const PixelScale fitting = ScaleThatFits(ScaleForDpi(c.dpi), c.usable_wide, c.usable_high, outer_wide, outer_high);
    EXPECT_DOUBLE_EQ(1440 / fitting.twips_per_pixel, c.fitting_dpi) << c.dpi << " dpi on " << c.usable_wide;
    if (c.fitting_dpi < c.dpi && c.fitting_dpi > 96) {
      EXPECT_LE(outer_wide / fitting.twips_per_pixel, c.usable_wide);
      EXPECT_LE(outer_high / fitting.twips_per_pixel, c.usable_high);
      const PixelScale one_more = ScaleForDpi(c.fitting_dpi + 1);
      EXPECT_TRUE(outer_wide / one_more.twips_per_pixel > c.usable_wide ||
                  outer_high / one_more.twips_per_pixel > c.usable_high);
    }
  }
}

}  // namespace
}  // namespace squirmaloo
