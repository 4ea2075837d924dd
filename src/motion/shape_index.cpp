/*
 * Files shapes by rectangle: items whose four floats have the same bits share one group and are
 * chained in a doubly linked list. Add finds or makes the group, and a new group is filed once,
 * under a grid cell or among the far groups. Remove only unlinks the item, so an emptied group
 * stays filed and is reused when its rectangle returns. The constructor sets the finest cell size
 * before any group is filed, because every cell number depends on it.
 */
#include "motion/shape_index.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "playfield/arithmetic.h"

namespace squirmaloo {

namespace {

// Infinity or NaN minus itself is NaN, which equals nothing, so both fail here.
bool Finite(double value) { return value - value == 0; }

// The largest side of a shape's extent, or -1 where it is not finite.
double Span(const Extent& extent) {
  const double width = double{extent.right} - extent.left;
  const double height = double{extent.bottom} - extent.top;
  if (!Finite(width) || !Finite(height)) return -1;
  return std::max(width, height);
}

}  // namespace

Extent ExtentOf(const Shape& shape) {
  const float right = SingleSum(shape.Left, shape.Width);
  const float bottom = SingleSum(shape.Top, shape.Height);
  return {std::min(shape.Left, right), std::min(shape.Top, bottom), std::max(shape.Left, right),
          std::max(shape.Top, bottom)};
}

std::uint64_t HashOf(const RectKey& key) {
  return MixBits((std::uint64_t{key.left} << 32 | key.top) ^
                 MixBits(std::uint64_t{key.width} << 32 | key.height));
}

ShapeIndex::ShapeIndex(const std::vector<Shape>& sample, int count)
    : items_(static_cast<std::size_t>(std::max(count, 0))),
      group_of_rect_(static_cast<std::size_t>(std::max(count, 0))),
      first_in_cell_(static_cast<std::size_t>(std::max(count, 0))) {
  // Twice the typical extent, so typical shapes sit in the finest cells.
  std::vector<double> spans;
  // Samples evenly: 1000 shapes give a step of 15 and 67 samples.
  const std::size_t step = std::max<std::size_t>(1, sample.size() / 64);
  for (std::size_t i = 0; i < sample.size(); i += step) {
    const double span = Span(ExtentOf(sample[i]));
    if (span > 0) spans.push_back(span);
  }
  if (!spans.empty()) {
    std::nth_element(spans.begin(), spans.begin() + spans.size() / 2, spans.end());
    // A median span of 20 gives cells of 40.
    finest_ = std::max(1.0, 2 * spans[spans.size() / 2]);
  }
  groups_.reserve(items_.size());
}

double ShapeIndex::CellSize(int level) const { return std::ldexp(finest_, 2 * level); }

std::uint64_t ShapeIndex::CellKey(int level, std::int64_t x, std::int64_t y) {
  // The offset of 2^28 makes negative cell numbers positive and keeps the sum below 2^29, so x and
  // y fit 29 bits each, under the 6 bits of level.
  const auto ux = static_cast<std::uint64_t>(x + 2 * kCellReach);
  const auto uy = static_cast<std::uint64_t>(y + 2 * kCellReach);
  return std::uint64_t(level) << 58 | ux << 29 | uy;
}

int ShapeIndex::GroupFor(const Shape& shape) {
  // Comparing bits keeps 0.0 and -0.0 in separate groups and lets a NaN match itself.
  const RectKey key{std::bit_cast<std::uint32_t>(shape.Left), std::bit_cast<std::uint32_t>(shape.Top),
                    std::bit_cast<std::uint32_t>(shape.Width),
                    std::bit_cast<std::uint32_t>(shape.Height)};
  const int fresh = static_cast<int>(groups_.size());
  const int group = group_of_rect_.FindOrInsert(key, fresh);
  // Stored group numbers are all below fresh, so getting fresh back means the rectangle is new.
  if (group == fresh) {
    Group made;
    made.shape.Left = shape.Left;
    made.shape.Top = shape.Top;
    made.shape.Width = shape.Width;
    made.shape.Height = shape.Height;
    groups_.push_back(std::move(made));
    File(group);
  }
  return group;
}

void ShapeIndex::File(int group) {
  const Extent extent = ExtentOf(groups_[group].shape);
  const double span = Span(extent);
  const double far = std::max({std::fabs(double{extent.left}), std::fabs(double{extent.right}),
                               std::fabs(double{extent.top}), std::fabs(double{extent.bottom})});
  if (span >= 0 && Finite(far)) {
    for (int level = 0; level < kLevels; ++level) {
      const double size = CellSize(level);
      // With finest cells of 40, a span of 30 fails here (60 > 40) and goes to the cells of 160.
      if (2 * span > size || far >= size * static_cast<double>(kCellReach - 2)) continue;
      const auto x = static_cast<std::int64_t>(std::floor(extent.left / size));
      const auto y = static_cast<std::int64_t>(std::floor(extent.top / size));
      const std::uint64_t cell = CellKey(level, x, y);
      const int first = first_in_cell_.Find(cell);
      // The new group goes to the front of the cell's chain; an empty cell gives -1, which ends
      // it.
      groups_[group].next_in_cell = first;
      first_in_cell_.Set(cell, group);
      level_groups_[level].push_back(group);
      levels_used_ |= std::uint64_t{1} << level;
      return;
    }
  }
  far_groups_.push_back(group);
}

void ShapeIndex::Add(int item, const Shape& shape) {
  // Comes before the references below, since a new group may reallocate groups_. The item must not
  // be in a group already, as its old links are overwritten.
  const int group = GroupFor(shape);
  Item& entry = items_[item];
  Group& owner = groups_[group];
  entry.group = group;
  entry.prev = owner.last;
  entry.next = -1;
  if (owner.last >= 0) {
    items_[owner.last].next = item;
  } else {
    owner.first = item;
  }
  owner.last = item;
}

void ShapeIndex::Remove(int item) {
  Item& entry = items_[item];
  Group& owner = groups_[entry.group];
  if (entry.prev >= 0) {
    items_[entry.prev].next = entry.next;
  } else {
    owner.first = entry.next;
  }
  if (entry.next >= 0) {
    items_[entry.next].prev = entry.prev;
  } else {
    owner.last = entry.prev;
  }
  entry = Item{};
}

}  // namespace squirmaloo
