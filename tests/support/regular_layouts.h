// Where part i lies (its column and row, in places of one part) on the regular layouts a full
// board takes: rows and columns of a length, and diagonals of one.
#pragma once

#include <functional>
#include <utility>

namespace squirmaloo::testing {

using Layout = std::function<std::pair<int, int>(int)>;

inline Layout Rows(int per_row) {
  return [per_row](int i) { return std::pair{i % per_row, i / per_row}; };
}
inline Layout Columns(int per_column) {
  return [per_column](int i) { return std::pair{i / per_column, i % per_column}; };
}
inline Layout Diagonals(int length) {
  return [length](int i) { return std::pair{i % length, i % length + i / length}; };
}

}  // namespace squirmaloo::testing
