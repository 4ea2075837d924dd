// Shapes filed by their rectangle, so the ones a point or a rectangle may meet are found without
// testing them all. Shapes with the very same position and size share one group (a stack of a
// thousand parts is one entry), and each group sits in one cell of a loose grid: cells come in
// sizes growing fourfold, a group goes into the finest size whose cells are at least twice its
// extent and can number its corner, and a search looks at the cells around it at each size in
// use. Groups with a value that is not finite, or too large or far out for any cell size, are
// kept aside and offered to every search. A search may offer groups that do not meet the query;
// it never leaves one out, so callers make the exact test on the group's rectangle.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "motion/flat_map.h"
#include "playfield/playfield.h"

namespace squirmaloo {

// The closed box a shape's sides span: each far side is the rounded sum the exact tests use,
// and a negative size flips the sides.
struct Extent {
  float left, top, right, bottom;
};
Extent ExtentOf(const Shape& shape);
inline Extent PointExtent(float x, float y) { return {x, y, x, y}; }

struct RectKey {
  std::uint32_t left, top, width, height;  // the bits of the four floats
  bool operator==(const RectKey&) const = default;
};
std::uint64_t HashOf(const RectKey& key);

class ShapeIndex {
 public:
  // Items are numbered 0 .. capacity-1; `sample` sets the finest cell size from typical shapes.
  ShapeIndex(const std::vector<Shape>& sample, int count);

  void Add(int item, const Shape& shape);
  void Remove(int item);
  void Move(int item, const Shape& shape) {
    Remove(item);
    Add(item, shape);
  }

  // Calls visit(group) once for every group that may meet `query`.
  template <class Visit>
  void ForEachGroupNear(const Extent& query, Visit&& visit) const;

  // A shape with the group's position and size.
  const Shape& GroupShape(int group) const { return groups_[group].shape; }
  // The group's items, in the order they joined it: -1 ends the list.
  int FirstItem(int group) const { return groups_[group].first; }
  int NextItem(int item) const { return items_[item].next; }
  int LastItem(int group) const { return groups_[group].last; }
  int GroupCount() const { return static_cast<int>(groups_.size()); }

 private:
  static constexpr int kLevels = 64;
  static constexpr std::int64_t kCellReach = std::int64_t{1} << 27;  // cell numbers in (-reach, reach)

  struct Group {
    Shape shape;
    int first = -1;
    int last = -1;
    int next_in_cell = -1;
  };
  struct Item {
    int group = -1;
    int prev = -1;
    int next = -1;
  };

  int GroupFor(const Shape& shape);
  void File(int group);
  double CellSize(int level) const;
  static std::uint64_t CellKey(int level, std::int64_t x, std::int64_t y);
  template <class Visit>
  void ForEverything(Visit& visit) const;

  double finest_ = 1;
  std::vector<Group> groups_;
  std::vector<Item> items_;
  FlatMap<RectKey> group_of_rect_;
  FlatMap<std::uint64_t> first_in_cell_;
  std::vector<int> level_groups_[kLevels];
  std::vector<int> far_groups_;
  std::uint64_t levels_used_ = 0;
};

template <class Visit>
void ShapeIndex::ForEverything(Visit& visit) const {
  for (int group : far_groups_) visit(group);
  for (int level = 0; level < kLevels; ++level) {
    for (int group : level_groups_[level]) visit(group);
  }
}

template <class Visit>
void ShapeIndex::ForEachGroupNear(const Extent& query, Visit&& visit) const {
  const double box[4] = {query.left, query.top, query.right, query.bottom};
  for (double value : box) {
    if (!(value - value == 0)) {  // not finite: no cell to look in
      ForEverything(visit);
      return;
    }
  }
  for (int group : far_groups_) visit(group);
  for (std::uint64_t used = levels_used_; used != 0; used &= used - 1) {
    const int level = __builtin_ctzll(used);
    const double size = CellSize(level);
    // A group's corner lies at most half a cell before the query's near side, so one cell
    // more on the near side is enough whatever the rounding of the divisions.
    auto clamp = [](double cell) {
      if (cell < static_cast<double>(-kCellReach)) return -kCellReach;
      if (cell > static_cast<double>(kCellReach)) return kCellReach;
      return static_cast<std::int64_t>(cell);
    };
    const std::int64_t x0 = clamp(std::floor(box[0] / size) - 1);
    const std::int64_t x1 = clamp(std::floor(box[2] / size));
    const std::int64_t y0 = clamp(std::floor(box[1] / size) - 1);
    const std::int64_t y1 = clamp(std::floor(box[3] / size));
    const auto& all = level_groups_[level];
    if (x1 < x0 || y1 < y0) continue;
    if (static_cast<double>(x1 - x0 + 1) * static_cast<double>(y1 - y0 + 1) >
        static_cast<double>(all.size())) {
      for (int group : all) visit(group);
      continue;
    }
    for (std::int64_t x = x0; x <= x1; ++x) {
      for (std::int64_t y = y0; y <= y1; ++y) {
        for (int group = first_in_cell_.Find(CellKey(level, x, y)); group >= 0;
             group = groups_[group].next_in_cell) {
          visit(group);
        }
      }
    }
  }
}

}  // namespace squirmaloo
