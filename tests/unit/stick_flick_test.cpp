// A controller's stick flicked past half way and let back is one release of an arrow.
#include "desktop/input/stick_flick.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace squirmaloo {
namespace {

// Each case moves a fresh stick through the positions and lists the key released at each.
struct FlickCase {
  const char* what;
  std::vector<int> positions;
  std::vector<std::optional<std::int16_t>> released;
};

constexpr std::nullopt_t kNone = std::nullopt;

TEST(StickFlick, PushedPastHalfAndLetBackIsOneRelease) {
  const FlickCase cases[] = {
      {"left and back", {-30000, 0}, {kNone, 37}},
      {"right and back", {30000, 0}, {kNone, 39}},
      {"held out: nothing yet", {-20000, -32768, -25000}, {kNone, kNone, kNone}},
      {"not past half way: nothing", {16384, 0, -16384, 0}, {kNone, kNone, kNone, kNone}},
      {"just past half way", {16385, 8191}, {kNone, 39}},
      {"back only to a quarter: still held", {-30000, -8192, -20000, -8191}, {kNone, kNone, kNone, 37}},
      {"resting near half way does not chatter", {20000, 15000, 17000, 15000, 17000},
       {kNone, kNone, kNone, kNone, kNone}},
      {"straight across: the first side's release, then the other side held",
       {-30000, 30000, 0}, {kNone, 37, 39}},
      {"two flicks, two releases", {30000, 0, 30000, 0}, {kNone, 39, kNone, 39}},
  };
  for (const FlickCase& c : cases) {
    StickFlick stick;
    ASSERT_EQ(c.positions.size(), c.released.size()) << c.what;
    for (std::size_t i = 0; i < c.positions.size(); ++i) {
      EXPECT_EQ(stick.Moved(c.positions[i]), c.released[i]) << c.what << ", position " << i;
    }
  }
}

}  // namespace
}  // namespace squirmaloo
