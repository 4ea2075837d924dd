// The boards the benchmarks time the game on at its limits: parts laid out in rows, columns or
// diagonals of places, split into worms of consecutive parts, with food strewn between them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

#include "playfield/layout.h"
#include "playfield/number_text.h"
#include "playfield/playfield.h"

namespace squirmaloo::bench {

inline constexpr int kColumns = 182;  // 182 x 182 places of 405 twips hold 32768 parts side by side

struct Board {
  Playfield field;
  float width = 0;
  float height = 0;
};

// Where part i lies, in places of 405 twips: column and row.
struct Place {
  int column, row;
};
using Layout = std::function<Place(int)>;

inline Layout Rows(int per_row) {
  return [per_row](int i) { return Place{i % per_row, i / per_row}; };
}
inline Layout Columns(int per_column) {
  return [per_column](int i) { return Place{i / per_column, i % per_column}; };
}
// Lines of `length` parts running right and down, each starting one row below the one before.
inline Layout Diagonals(int length) {
  return [length](int i) { return Place{i % length, i % length + i / length}; };
}

// `parts` parts laid out by `layout`, heading West, split into `worms` worms of consecutive parts
// (more worm numbers than parts name the same heads again); `foods` foods, visible or hidden. The
// window is `places` square places and one more, or else reaches one place beyond the farthest part.
inline Board Laid(int parts, int worms, int foods, bool foods_visible, const Layout& layout, int places = 0) {
  Board board;
  Playfield& field = board.field;
  field = StartUp();
  field.Worm.resize(static_cast<std::size_t>(parts), field.Worm[0]);
  field.PartDir.assign(static_cast<std::size_t>(parts), "West");
  const int worm_parts = std::max(1, parts / std::min(parts, worms));
  int columns = 1, rows = 1;
  for (int i = 0; i < parts; ++i) {
    const Place place = layout(i);
    columns = std::max(columns, place.column + 1);
    rows = std::max(rows, place.row + 1);
    field.Worm[i].Left = static_cast<float>(place.column * 405 + 405);
    field.Worm[i].Top = static_cast<float>(place.row * 405);
    field.Worm[i].Tag = NumberText(std::min(i / worm_parts, worms - 1));
  }
  if (places > 0) columns = rows = places;
  board.width = static_cast<float>(columns * 405 + 405);
  board.height = static_cast<float>(rows * 405 + 405);
  field.WormHead.resize(static_cast<std::size_t>(worms));
  for (int w = 0; w < worms; ++w) {
    field.WormHead[w] = static_cast<std::int16_t>(std::min(w * worm_parts, parts - 1));
  }
  field.Parts.Caption = NumberText(parts - 1);
  field.Worms.Caption = NumberText(worms - 1);
  field.Food.resize(static_cast<std::size_t>(foods), field.Food[0]);
  const int span_x = columns * 405, span_y = rows * 405;
  for (int i = 0; i < foods; ++i) {
    // Between the rows, so a few heads eat now and then.
    field.Food[i].Left = static_cast<float>((i * 7919) % span_x);
    field.Food[i].Top = static_cast<float>((i * 104729) % span_y) + 75;
    field.Food[i].Visible = foods_visible;
  }
  field.Foodnum.Caption = NumberText(foods - 1);
  return board;
}

// `parts` parts side by side in rows of 182.
inline Board Spread(int parts, int worms, int foods, bool foods_visible) {
  return Laid(parts, worms, foods, foods_visible, Rows(kColumns), kColumns);
}

}  // namespace squirmaloo::bench
