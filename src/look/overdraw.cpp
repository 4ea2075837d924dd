#include "look/overdraw.h"

#include <algorithm>
#include <climits>

namespace squirmaloo {

namespace {

using Bits = std::uint64_t;

// Bit i of a row is the pixel i; spans are [begin, end) with begin < end.
Bits WordMask(int word, int begin, int end) {
  Bits mask = ~Bits{0};
  if (word == begin >> 6) mask &= ~Bits{0} << (begin & 63);
  if (word == (end - 1) >> 6) mask &= ~Bits{0} >> (63 - ((end - 1) & 63));
  return mask;
}

int FirstClear(const Bits* row, int begin, int end) {
  for (int word = begin >> 6; word <= (end - 1) >> 6; ++word) {
    const Bits clear = ~row[word] & WordMask(word, begin, end);
    if (clear != 0) return word * 64 + __builtin_ctzll(clear);
  }
  return end;
}

int LastClear(const Bits* row, int begin, int end) {
  for (int word = (end - 1) >> 6; word >= begin >> 6; --word) {
    const Bits clear = ~row[word] & WordMask(word, begin, end);
    if (clear != 0) return word * 64 + 63 - __builtin_clzll(clear);
  }
  return begin - 1;
}

void SetBits(Bits* row, int begin, int end) {
  for (int word = begin >> 6; word <= (end - 1) >> 6; ++word) row[word] |= WordMask(word, begin, end);
}

// The spans of most figures fit one word read from any bit: the row's 64 pixels from `begin` on
// (every row ends in a spare word, so the read never leaves it).
Bits Window(const Bits* row, int begin) {
  const int word = begin >> 6;
  const int shift = begin & 63;
  return shift == 0 ? row[word] : (row[word] >> shift) | (row[word + 1] << (64 - shift));
}

void SetWindow(Bits* row, int begin, Bits bits) {
  const int word = begin >> 6;
  const int shift = begin & 63;
  row[word] |= bits << shift;
  if (shift != 0) row[word + 1] |= bits >> (64 - shift);
}

Bits Lowest(int count) { return count >= 64 ? ~Bits{0} : (Bits{1} << count) - 1; }

// The first and last pixel of [begin, end) not covered yet, or last < first when there is none.
void ClearEnds(const Bits* row, int begin, int end, int& first, int& last) {
  if (end - begin <= 64) {
    const Bits clear = ~Window(row, begin) & Lowest(end - begin);
    first = clear == 0 ? end : begin + __builtin_ctzll(clear);
    last = clear == 0 ? begin - 1 : begin + 63 - __builtin_clzll(clear);
    return;
  }
  first = FirstClear(row, begin, end);
  last = first == end ? begin - 1 : LastClear(row, begin, end);
}

void Cover(Bits* row, int begin, int end) {
  if (end - begin <= 64) {
    SetWindow(row, begin, Lowest(end - begin));
  } else {
    SetBits(row, begin, end);
  }
}

}  // namespace

bool Overdraw::Covered(int left, int right, int top, int bottom) const {
  for (int band = top / kBlockRows; band <= (bottom - 1) / kBlockRows; ++band) {
    for (int word = left >> 6; word <= (right - 1) >> 6; ++word) {
      if (!blocks_[static_cast<std::size_t>(band) * words_ + word]) return false;
    }
  }
  return true;
}

void Overdraw::Recheck(int left, int right, int top, int bottom) {
  for (int band = top / kBlockRows; band <= (bottom - 1) / kBlockRows; ++band) {
    for (int word = left >> 6; word <= (right - 1) >> 6; ++word) {
      char& block = blocks_[static_cast<std::size_t>(band) * words_ + word];
      if (block) continue;
      Bits all = ~Bits{0};
      // The last band may have fewer rows: those it lacks do not exist, so they hide nothing.
      const int end = std::min(height_, (band + 1) * kBlockRows);
      for (int y = band * kBlockRows; y < end; ++y) all &= covered_[static_cast<std::size_t>(y) * words_ + word];
      block = all == ~Bits{0};
    }
  }
}

bool Overdraw::FirstAtPlace(const FigureRows* rows, int x, int y) {
  std::uint64_t hash = reinterpret_cast<std::uintptr_t>(rows) ^
                       (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 |
                        static_cast<std::uint32_t>(y));
  hash *= 0x9E3779B97F4A7C15ULL;
  const std::size_t mask = drawn_.size() - 1;
  for (std::size_t slot = (hash ^ (hash >> 31)) & mask;; slot = (slot + 1) & mask) {
    Slot& entry = drawn_[slot];
    if (entry.frame != frame_) {
      entry = Slot{rows, x, y, frame_};
      return true;
    }
    if (entry.rows == rows && entry.x == x && entry.y == y) return false;
  }
}

void Overdraw::FindShown(std::vector<PlacedFigure>& figures, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  words_ = (static_cast<std::size_t>(width) + 63) / 64 + 1;
  covered_.assign(words_ * static_cast<std::size_t>(height), 0);
  // The pixels past the right edge count as covered, so a block there can be whole; no span
  // asked about reaches them.
  for (int y = 0; y < height; ++y) {
    Bits* row = &covered_[static_cast<std::size_t>(y) * words_];
    SetBits(row, width, static_cast<int>(words_) * 64);
  }
  height_ = height;
  blocks_.assign(words_ * static_cast<std::size_t>((height + kBlockRows - 1) / kBlockRows), 0);
  // At most one slot a figure, in a table at least twice that size.
  std::size_t slots = 16;
  while (slots < 2 * figures.size()) slots *= 2;
  if (drawn_.size() < slots) drawn_.assign(slots, Slot{});
  if (++frame_ == 0) {
    drawn_.assign(drawn_.size(), Slot{});
    frame_ = 1;
  }

  // From the topmost figure down: what a figure covers hides every figure drawn before it.
  const PlacedFigure* above = nullptr;
  for (auto figure = figures.rbegin(); figure != figures.rend(); ++figure) {
    figure->shown = LookRect{};
    const LookRect place = figure->place;
    // Right under the same figure at the same place: left out, so a stack shows as one figure
    // (its soft edge drawn once, not darkened by every copy), and what it covers is covered
    // already.
    const bool same_as_above = above != nullptr && above->rows == figure->rows &&
                               above->place.x == place.x && above->place.y == place.y;
    above = &*figure;
    if (same_as_above) continue;

    int left = INT_MAX, right = -1, top = -1, bottom = -1;
    const auto& rows = figure->rows->rows;
    const int first = std::max(0, -place.y);
    const int last = static_cast<int>(std::min<long long>(
        static_cast<long long>(rows.size()), static_cast<long long>(height) - place.y));
    const int box_left = std::max(0, place.x);
    const int box_right = static_cast<int>(
        std::min<long long>(width, static_cast<long long>(place.x) + place.w));
    if (first >= last || box_left >= box_right) continue;
    // Deep in a pile most figures lie in blocks covered whole: no row of theirs need be read.
    if (Covered(box_left, box_right, place.y + first, place.y + last)) continue;
    // The same figure drawn later at this very place: it shows as that one, and what it covers is
    // covered already. Asked before the rows are read, as most figures of a coiled worm are such.
    // (Were the later one hidden, so would this one be: what is covered only grows downwards.)
    if (!FirstAtPlace(figure->rows, place.x, place.y)) continue;
    for (int r = first; r < last; ++r) {
      const FigureRows::Row& row = rows[static_cast<std::size_t>(r)];
      Bits* bits = &covered_[static_cast<std::size_t>(place.y + r) * words_];
      const int seen_begin = std::max(0, place.x + row.seen_begin);
      const int seen_end = std::min(width, place.x + row.seen_end);
      if (seen_begin >= seen_end) continue;
      int first, last;
      ClearEnds(bits, seen_begin, seen_end, first, last);
      // All of the row covered: so is its opaque run, which lies inside it.
      if (first > last) continue;
      left = std::min(left, first);
      right = std::max(right, last);
      if (top < 0) top = place.y + r;
      bottom = place.y + r;
      const int opaque_begin = std::max(0, place.x + row.opaque_begin);
      const int opaque_end = std::min(width, place.x + row.opaque_end);
      if (opaque_begin < opaque_end) Cover(bits, opaque_begin, opaque_end);
    }
    if (right < 0) continue;
    Recheck(box_left, box_right, place.y + first, place.y + last);
    figure->shown = LookRect{left - place.x, top - place.y, right - left + 1, bottom - top + 1};
  }
}

}  // namespace squirmaloo
