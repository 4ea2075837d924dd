// The one culler (look/overdraw.h) on figures known by their outlines alone, as the page knows
// them: none that changes no pixel is kept and every one that shows is; a stack of one figure at
// one place is kept once, the topmost.
#include "look/overdraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/fake_measure.h"

namespace squirmaloo {
namespace {

constexpr Color kPink = 0xFF8080;

struct Placed {
  FigureLook look;
  int x;
  int y;
};

Placed Square(int x, int y, int size = 27, Color fill = kPink) {
  return {{Figure::RoundedSquare, size, size, fill, 0, 1, Gaze::kNone}, x, y};
}

Placed Oval(int x, int y, int size) { return {{Figure::Oval, size, size, 0xFF0000, 0, 1, Gaze::kNone}, x, y}; }

// Which of the figures the culler keeps, the rows of each look made once.
std::vector<bool> Kept(const std::vector<Placed>& figures, int width = 548, int height = 415) {
  const testing::FakeMeasure measure;
  std::vector<PlacedFigure> placed;
  for (const Placed& f : figures) placed.push_back({&measure.Rows(f.look), {f.x, f.y, f.look.w, f.look.h}, {}});
  Overdraw overdraw;
  overdraw.FindShown(placed, width, height);
  std::vector<bool> kept;
  for (const PlacedFigure& f : placed) kept.push_back(f.shown.w > 0);
  return kept;
}

struct CullCase {
  const char* name;
  std::vector<Placed> figures;
  std::vector<bool> kept;
};

void PrintTo(const CullCase& c, std::ostream* out) { *out << c.name; }

class FigureCull : public ::testing::TestWithParam<CullCase> {};

TEST_P(FigureCull, KeepsWhatShows) { EXPECT_EQ(Kept(GetParam().figures), GetParam().kept); }

INSTANTIATE_TEST_SUITE_P(
    Frames, FigureCull,
    ::testing::Values(
        CullCase{"apart", {Square(0, 0), Square(100, 100)}, {true, true}},
        CullCase{"stacked_once_the_last", {Square(50, 50), Square(50, 50), Square(50, 50)}, {false, false, true}},
        CullCase{"stacked_with_another_between", {Square(50, 50), Square(200, 50), Square(50, 50)}, {false, true, true}},
        CullCase{"a_step_aside_still_shows", {Square(50, 50), Square(51, 50)}, {true, true}},
        // A small figure inside the opaque middle of a large one drawn after it.
        CullCase{"under_a_larger_one", {Square(100, 100, 10), Square(80, 80, 60)}, {false, true}},
        // In the large one's rounded corner it may show.
        CullCase{"in_a_rounded_corner", {Square(80, 80, 8), Square(80, 80, 60)}, {true, true}},
        CullCase{"drawn_after_shows_on_top", {Square(80, 80, 60), Square(100, 100, 10)}, {true, true}},
        CullCase{"off_the_shown_area", {Square(-100, 0), Square(600, 0), Square(0, 500)}, {false, false, false}},
        // Of another colour the later one hides all but the corners, where the first shows.
        CullCase{"another_colour_at_the_place", {Square(50, 50), Square(50, 50, 27, 0xFF0000)}, {true, true}},
        CullCase{"an_oval_hides_only_its_middle", {Square(110, 110, 10), Square(80, 80, 10), Oval(80, 80, 70)},
                 {false, true, true}},
        // Two figures side by side, neither covering the other whole, hide one under them both.
        CullCase{"under_two_together", {Square(50, 32, 15), Square(20, 20, 40), Square(60, 20, 40)},
                 {false, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// A figure's rows err towards showing: every pixel may show, and only pixels inside its outline,
// away from its curves, are opaque.
TEST(OutlineRows, AreOpaqueOnlyInsideTheOutline) {
  for (const Figure figure : {Figure::RoundedSquare, Figure::Oval}) {
    for (int w : {1, 2, 5, 27, 40, 100}) {
      for (int h : {1, 3, 27, 41}) {
        const FigureLook look{figure, w, h, kPink, 0, 2, Gaze::kNone};
        const FigureRows rows = OutlineRows(look);
        ASSERT_EQ(rows.rows.size(), static_cast<std::size_t>(h));
        for (int y = 0; y < h; ++y) {
          const FigureRows::Row& row = rows.rows[static_cast<std::size_t>(y)];
          EXPECT_EQ(row.seen_begin, 0);
          EXPECT_EQ(row.seen_end, w);
          if (row.opaque_begin >= row.opaque_end) continue;
          // The pixel's corners lie inside the figure: in the oval's ellipse, or off the
          // square's corners by their radius.
          for (const int x : {row.opaque_begin, row.opaque_end - 1}) {
            for (const double cx : {x + 0.0, x + 1.0}) {
              for (const double cy : {y + 0.0, y + 1.0}) {
                if (figure == Figure::Oval) {
                  const double dx = (cx - w / 2.0) / (w / 2.0), dy = (cy - h / 2.0) / (h / 2.0);
                  EXPECT_LE(dx * dx + dy * dy, 1.0 + 1e-9) << w << "x" << h << " row " << y;
                } else {
                  // The radius as the page clamps it to the figure.
                  const double r = std::min({std::min(w, h) / 5.0 + look.line, w / 2.0, h / 2.0});
                  const double ox = std::max({r - cx, cx - (w - r), 0.0});
                  const double oy = std::max({r - cy, cy - (h - r), 0.0});
                  EXPECT_LE(ox * ox + oy * oy, r * r + 1e-9) << w << "x" << h << " row " << y;
                }
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace squirmaloo
