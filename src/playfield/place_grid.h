// Shapes filed by place, so the ones a point or a rectangle may meet are found without testing
// them all. Each shape goes into one cell of a square grid, the cell of its top-left corner; cells
// are at least as large as a typical shape, so a search looks at the cells of its own box and one
// more row and column before it. Shapes larger than a cell, or not within the grid's reach, are
// kept in a list offered to every search, and a corner beyond the grid's box is filed in the
// nearest border cell, so nothing is ever left out: callers make the exact test on the shape.
// A shape that moves after filing is kept in a short list of moved shapes until the grid is
// filed again.
#pragma once

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <vector>

#include "playfield/geometry.h"
#include "playfield/playfield.h"

namespace squirmaloo {

// The closed box a shape's sides span: a negative size flips the sides. Every strict meeting of
// two shapes is within both boxes.
struct Extent {
  float left, top, right, bottom;
};

inline Extent ExtentOf(const Sides& sides) {
  return {std::min(sides.left, sides.right), std::min(sides.top, sides.bottom),
          std::max(sides.left, sides.right), std::max(sides.top, sides.bottom)};
}

inline Extent ExtentOf(const Shape& shape) { return ExtentOf(SidesOf(shape)); }

inline Extent PointExtent(float x, float y) { return {x, y, x, y}; }

class PlaceGrid {
 public:
  // Fills the grid afresh with the shape of sides[i] for every i from 0 to last for which
  // keep(i) holds.
  template <class Keep>
  void Fill(const std::vector<Sides>& sides, int last, Keep&& keep);

  // Notes that shapes[item] now lies elsewhere.
  void Moved(int item);
  bool ManyMoved() const { return moved_list_.size() > kMovedLimit; }

  // Calls visit(item) once for every filed item whose shape may meet `query`, in no order.
  template <class Visit>
  void ForEachNear(const Extent& query, Visit&& visit) const;

  // The lowest filed item from `from` on for which meets(item) holds, or -1. No shape may have
  // moved since filing.
  template <class Meets>
  int LowestFrom(const Extent& query, int from, Meets&& meets) const;

 private:
  static constexpr std::size_t kMovedLimit = 512;
  static constexpr std::int64_t kMaxSide = 4096;  // cells along one side of the grid
  static constexpr int kSampled = 256;            // shapes the cell side is taken from

  // A place in run `run` of the sample, from 0 to step - 1: the run's number mixed (the
  // finaliser of MurmurHash3), so places follow no pattern a layout could share.
  static int PlaceInRun(int run, int step);

  // The cell range a box may reach into, clamped to the grid.
  void CellRange(const Extent& query, int& x0, int& x1, int& y0, int& y1) const;
  int Column(double x) const;
  int Row(double y) const;

  double size_ = 1;           // a cell's side, in twips: a power of two
  double per_size_ = 1;       // its inverse, exact, so a multiplication gives the quotient
  double origin_x_ = 0;       // the grid's first cell starts here
  double origin_y_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<int> cell_start_;  // items of cell c: cell_items_[cell_start_[c] .. cell_start_[c+1])
  std::vector<int> cell_items_;  // each cell's items in ascending order
  std::vector<int> loose_;       // ascending
  std::vector<char> moved_;
  std::vector<int> moved_list_;
};

// Infinite places go to the border cells; the comparisons are written so that nothing reaches
// the conversion out of range. Past the first cell the quotient is positive, so truncating it is
// taking its floor.
inline int PlaceGrid::Column(double x) const {
  const double cell = (x - origin_x_) * per_size_;
  if (!(cell >= 1)) return 0;
  return cell < columns_ - 1 ? static_cast<int>(cell) : columns_ - 1;
}

inline int PlaceGrid::Row(double y) const {
  const double cell = (y - origin_y_) * per_size_;
  if (!(cell >= 1)) return 0;
  return cell < rows_ - 1 ? static_cast<int>(cell) : rows_ - 1;
}

inline int PlaceGrid::PlaceInRun(int run, int step) {
  auto mixed = static_cast<std::uint32_t>(run);
  mixed ^= mixed >> 16;
  mixed *= 0x85ebca6bu;
  mixed ^= mixed >> 13;
  mixed *= 0xc2b2ae35u;
  mixed ^= mixed >> 16;
  return static_cast<int>(mixed % static_cast<std::uint32_t>(step));
}

inline void PlaceGrid::CellRange(const Extent& query, int& x0, int& x1, int& y0, int& y1) const {
  // A filed corner lies at most one cell before the query's near side.
  x0 = Column(double{query.left} - size_);
  x1 = Column(query.right);
  y0 = Row(double{query.top} - size_);
  y1 = Row(query.bottom);
}

template <class Keep>
void PlaceGrid::Fill(const std::vector<Sides>& sides, int last, Keep&& keep) {
  const int count = last + 1;
  moved_.assign(static_cast<std::size_t>(count), 0);
  moved_list_.clear();
  loose_.clear();

  // The cell side: a power of two at least as large as most shapes, from a sample of the
  // shapes kept (a sample of all of them could miss every head among the parts). The sample
  // takes one shape from every run of `step` kept shapes, at a place within the run drawn afresh
  // for each: a fixed stride lines up with any layout that repeats with the index (on rows of
  // 2^k parts it sees a column or two, and the grid spans a sliver of the board).
  int kept = 0;
  for (int i = 0; i < count; ++i) kept += keep(i) ? 1 : 0;
  std::vector<double> spans;
  std::vector<double> xs, ys;
  const int step = std::max(1, kept / kSampled);
  for (int i = 0, run = 0, at = 0, pick = PlaceInRun(0, step); i < count; ++i) {
    if (!keep(i)) continue;
    const bool sampled = at == pick;
    if (++at == step) {
      at = 0;
      pick = PlaceInRun(++run, step);
    }
    if (!sampled) continue;
    const Extent e = ExtentOf(sides[i]);
    const double span = std::max(double{e.right} - e.left, double{e.bottom} - e.top);
    if (!std::isfinite(span)) continue;  // an infinite side: the shape goes to the loose list
    spans.push_back(span);
    xs.push_back(e.left);
    ys.push_back(e.top);
  }
  size_ = 1;
  double lo_x = 0, hi_x = 0, lo_y = 0, hi_y = 0;
  if (!spans.empty()) {
    auto at = [](std::vector<double>& v, double share) {
      auto it = v.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(v.size() - 1));
      std::nth_element(v.begin(), it, v.end());
      return *it;
    };
    const double typical = at(spans, 0.9);
    while (size_ < typical && size_ < 1e30) size_ *= 2;
    // The grid reaches a little beyond the outermost corners sampled, if they lie within the
    // width of the sample's middle 98% beyond it; farther corners are filed in the border cells.
    // (The sample's hundredths alone would leave a hundredth of a long board's parts in its
    // border cells; on a regular board the corners not sampled lie within a step of the sample
    // of the ones that are.)
    auto reach = [&](std::vector<double>& v, double& lo, double& hi) {
      const double least = *std::min_element(v.begin(), v.end());
      const double most = *std::max_element(v.begin(), v.end());
      lo = at(v, 0.01);
      hi = at(v, 0.99);
      const double width = hi - lo;
      const double step = 4 * width / static_cast<double>(v.size());
      lo = std::max(least - step, lo - width);
      hi = std::min(most + step, hi + width);
    };
    reach(xs, lo_x, hi_x);
    reach(ys, lo_y, hi_y);
  }
  // Wide spreads get larger cells, so the grid stays within its number of cells.
  const double cells_wanted = std::max(1024.0, 4.0 * count);
  while ((hi_x - lo_x) / size_ + 2 > kMaxSide || (hi_y - lo_y) / size_ + 2 > kMaxSide ||
         ((hi_x - lo_x) / size_ + 2) * ((hi_y - lo_y) / size_ + 2) > cells_wanted) {
    size_ *= 2;
  }
  per_size_ = 1 / size_;
  origin_x_ = std::floor(lo_x / size_) * size_;
  origin_y_ = std::floor(lo_y / size_) * size_;
  columns_ = static_cast<int>((hi_x - origin_x_) / size_) + 2;
  rows_ = static_cast<int>((hi_y - origin_y_) / size_) + 2;

  std::vector<int> cell_of(static_cast<std::size_t>(count), -1);
  cell_start_.assign(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
  for (int i = 0; i < count; ++i) {
    if (!keep(i)) continue;
    const Extent e = ExtentOf(sides[i]);
    const double span = std::max(double{e.right} - e.left, double{e.bottom} - e.top);
    if (!(span <= size_)) {
      loose_.push_back(i);
      continue;
    }
    cell_of[i] = Row(e.top) * columns_ + Column(e.left);
    ++cell_start_[cell_of[i] + 1];
  }
  for (std::size_t c = 1; c < cell_start_.size(); ++c) cell_start_[c] += cell_start_[c - 1];
  cell_items_.resize(static_cast<std::size_t>(cell_start_.back()));
  std::vector<int> fill(cell_start_.begin(), cell_start_.end() - 1);
  for (int i = 0; i < count; ++i) {
    if (cell_of[i] >= 0) cell_items_[fill[cell_of[i]]++] = i;
  }
}

inline void PlaceGrid::Moved(int item) {
  if (moved_[item]) return;
  moved_[item] = 1;
  moved_list_.push_back(item);
}

template <class Visit>
void PlaceGrid::ForEachNear(const Extent& query, Visit&& visit) const {
  int x0, x1, y0, y1;
  CellRange(query, x0, x1, y0, y1);
  // The cells of one row of the range hold their items side by side.
  const bool any_moved = !moved_list_.empty();
  for (int y = y0; y <= y1; ++y) {
    const int end = cell_start_[y * columns_ + x1 + 1];
    for (int k = cell_start_[y * columns_ + x0]; k < end; ++k) {
      if (!any_moved || !moved_[cell_items_[k]]) visit(cell_items_[k]);
    }
  }
  for (int item : loose_) {
    if (!any_moved || !moved_[item]) visit(item);
  }
  for (int item : moved_list_) visit(item);
}

template <class Meets>
int PlaceGrid::LowestFrom(const Extent& query, int from, Meets&& meets) const {
  // Moved shapes are not searched here: their cells would hold them at their old places.
  assert(moved_list_.empty());
  int found = -1;
  auto search = [&](const int* begin, const int* end) {
    for (const int* k = std::lower_bound(begin, end, from); k != end; ++k) {
      if (found >= 0 && *k >= found) return;
      if (meets(*k)) {
        found = *k;
        return;
      }
    }
  };
  int x0, x1, y0, y1;
  CellRange(query, x0, x1, y0, y1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const int cell = y * columns_ + x;
      search(cell_items_.data() + cell_start_[cell], cell_items_.data() + cell_start_[cell + 1]);
    }
  }
  search(loose_.data(), loose_.data() + loose_.size());
  return found;
}

}  // namespace squirmaloo
