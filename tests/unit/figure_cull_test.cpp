// Which figures the page's frame draws: none that changes no pixel is drawn and every one that
// shows is; a stack of one figure at one place is drawn once.
#include "web/figure_cull.h"

#include <gtest/gtest.h>

namespace squirmaloo {
namespace {

constexpr std::uint32_t kPink = 0xFF8080;

PlacedFigure Square(int x, int y, int size = 27) { return {x, y, size, size, false, kPink, 0}; }

struct CullCase {
  const char* name;
  std::vector<PlacedFigure> figures;
  std::vector<bool> drawn;
};

void PrintTo(const CullCase& c, std::ostream* out) { *out << c.name; }

class FigureCull : public ::testing::TestWithParam<CullCase> {};

TEST_P(FigureCull, DrawsWhatShows) {
  const std::vector<bool> drawn = FiguresToDraw(GetParam().figures, 548, 415, 1);
  EXPECT_EQ(drawn, GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FigureCull,
    ::testing::Values(
        CullCase{"apart", {Square(0, 0), Square(100, 100)}, {true, true}},
        CullCase{"stacked_once_the_last", {Square(50, 50), Square(50, 50), Square(50, 50)}, {false, false, true}},
        CullCase{"a_step_aside_still_shows", {Square(50, 50), Square(51, 50)}, {true, true}},
        // A small figure inside the opaque middle of a large one drawn after it.
        CullCase{"under_a_larger_one", {Square(100, 100, 10), Square(80, 80, 60)}, {false, true}},
        // In the large one's rounded corner it may show.
        CullCase{"in_a_rounded_corner", {Square(80, 80, 8), Square(80, 80, 60)}, {true, true}},
        CullCase{"drawn_after_shows_on_top", {Square(80, 80, 60), Square(100, 100, 10)}, {true, true}},
        CullCase{"off_the_canvas", {Square(-100, 0), Square(600, 0), Square(0, 500)}, {false, false, false}},
        // Of another colour the later one hides all but the corners, where the first shows.
        CullCase{"another_colour_at_the_place", {Square(50, 50), {50, 50, 27, 27, false, 0xFF0000, 0}}, {true, true}},
        CullCase{"an_oval_hides_only_its_middle",
                 {Square(110, 110, 10), Square(80, 80, 10), {80, 80, 70, 70, true, 0xFF0000, 0}},
                 {false, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace squirmaloo
