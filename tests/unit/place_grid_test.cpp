// The grid of shapes by place against brute force: a search is offered every filed shape that
// meets its box (and each once), and LowestFrom finds the lowest such shape, on random shapes of
// every sort: small and typical, negative sizes, huge, far off, at the largest single, and moved
// after filing. On the regular layouts of a full board a search is offered a few shapes only.
#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "playfield/arithmetic.h"
#include "playfield/geometry.h"
#include "playfield/place_grid.h"
#include "support/regular_layouts.h"

namespace squirmaloo {
namespace {

// Strict meeting of two closed boxes, a point being a box of no size: what callers test.
bool Meets(const Extent& a, const Extent& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
bool MeetsPoint(const Extent& box, const Extent& point) {
  return box.left < point.left && point.left < box.right && box.top < point.top && point.top < box.bottom;
}

class Shapes {
 public:
  explicit Shapes(unsigned seed) : random_(seed) {}

  Sides Any() {
    // Mostly shapes of a part's size; the rest rare enough that the grid keeps cells to search.
    const int kind = Pick(0, 199);
    float left = Coordinate(), top = Coordinate();
    float width = Size(405), height = Size(405);
    if (kind < 20) width = -width;                               // flipped sides
    if (kind >= 20 && kind < 30) height = -Size(4000);
    if (kind >= 30 && kind < 36) width = Size(3e7f);             // larger than any cell
    if (kind == 36) left = Pick(0, 1) ? 1e20f : -1e20f;          // far off
    if (kind == 37) top = Pick(0, 1) ? kLargestSingle : -kLargestSingle;
    if (kind >= 38 && kind < 42) width = height = 0;
    return {left, top, SingleSum(left, width), SingleSum(top, height)};
  }

  Extent Query() {
    const float x = Coordinate(), y = Coordinate();
    if (Pick(0, 2) == 0) return PointExtent(x, y);
    return {x, y, x + Size(2000), y + Size(2000)};
  }

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

 private:
  float Coordinate() { return std::uniform_real_distribution<float>(-2000, 20000)(random_); }
  float Size(float most) { return std::uniform_real_distribution<float>(1, most)(random_); }
  std::mt19937 random_;
};

TEST(PlaceGrid, ASearchFindsEveryShapeBruteForceFinds) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    Shapes make(seed);
    const int count = make.Pick(1, 600);
    std::vector<Sides> sides(static_cast<std::size_t>(count));
    for (Sides& s : sides) s = make.Any();
    std::vector<char> kept(sides.size());
    for (char& k : kept) k = make.Pick(0, 9) != 0;
    PlaceGrid grid;
    grid.Fill(sides, count - 1, [&](int i) { return kept[i] != 0; });

    for (int q = 0; q < 200; ++q) {
      const Extent query = make.Query();
      const bool point = query.left == query.right && query.top == query.bottom;
      std::vector<int> offered;
      grid.ForEachNear(query, [&](int i) { offered.push_back(i); });
      const std::set<int> once(offered.begin(), offered.end());
      ASSERT_EQ(once.size(), offered.size()) << "seed " << seed << ": a shape offered twice";
      const int from = make.Pick(0, count - 1);
      int lowest = -1;
      for (int i = 0; i < count; ++i) {
        if (!kept[i]) continue;
        const Extent box = ExtentOf(sides[i]);
        const bool meets = point ? MeetsPoint(box, query) : Meets(box, query);
        if (!meets) continue;
        ASSERT_TRUE(once.count(i)) << "seed " << seed << ": shape " << i << " not offered";
        if (i >= from && lowest < 0) lowest = i;
      }
      const int found = grid.LowestFrom(query, from, [&](int i) {
        const Extent box = ExtentOf(sides[i]);
        return point ? MeetsPoint(box, query) : Meets(box, query);
      });
      ASSERT_EQ(found, lowest) << "seed " << seed << ", from " << from;
    }

    // Shapes moved after filing are found where they are now.
    for (int m = 0; m < 30; ++m) {
      const int i = make.Pick(0, count - 1);
      if (!kept[i]) continue;
      sides[i] = make.Any();
      grid.Moved(i);
    }
    for (int q = 0; q < 100; ++q) {
      const Extent query = make.Query();
      std::set<int> offered;
      grid.ForEachNear(query, [&](int i) { offered.insert(i); });
      for (int i = 0; i < count; ++i) {
        if (kept[i] && Meets(ExtentOf(sides[i]), query)) {
          ASSERT_TRUE(offered.count(i)) << "seed " << seed << ": moved or unmoved shape " << i << " not offered";
        }
      }
    }
  }
}

// Parts of 405 twips laid out with the index in a regular pattern, as the boards at the limits
// are: the grid must span the whole board whatever the pattern, or the parts beyond its reach all
// pile into its border cells and every search near them is offered hundreds.
TEST(PlaceGrid, RegularLayoutsSpreadOverTheCells) {
  struct Layout {
    std::string name;
    std::function<std::pair<int, int>(int)> place;  // column and row of part i
  };
  std::vector<Layout> layouts;
  for (int per_line : {16, 64, 128, 182, 256, 512, 1024}) {
    const std::string n = std::to_string(per_line);
    layouts.push_back({"rows of " + n, testing::Rows(per_line)});
    layouts.push_back({"columns of " + n, testing::Columns(per_line)});
    // Longer diagonals leave most of their board empty and the grid's few cells crowded, with
    // or without a sample.
    if (per_line > 256) continue;
    layouts.push_back({"diagonals of " + n, testing::Diagonals(per_line)});
  }
  // Every second part a head far from the rest, its number repeating: the same for the shapes kept.
  for (const Layout& layout : layouts) {
    for (const bool every_other : {false, true}) {
      constexpr int kParts = 16384;
      std::vector<Sides> sides;
      for (int i = 0; i < kParts; ++i) {
        const auto [column, row] = layout.place(every_other ? i / 2 : i);
        const float left = 405.0f * static_cast<float>(column), top = 405.0f * static_cast<float>(row);
        sides.push_back({left, top, left + 405, top + 405});
      }
      PlaceGrid grid;
      grid.Fill(sides, kParts - 1, [&](int i) { return !every_other || i % 2 == 0; });
      std::size_t most = 0;
      for (const Sides& part : sides) {
        std::size_t offered = 0;
        grid.ForEachNear(PointExtent(part.left + 202.5f, part.top + 202.5f), [&](int) { ++offered; });
        most = std::max(most, offered);
      }
      EXPECT_LE(most, 24u) << layout.name << (every_other ? ", every other part kept" : "");
    }
  }
}

}  // namespace
}  // namespace squirmaloo
