// Which figures of a frame show. A figure lying wholly under fully opaque pixels of figures drawn
// after it changes no pixel, so it is left out; of a figure that shows only in part, only the box
// around its pixels that show need be copied; a figure drawn again later at the same place is
// drawn once. So a frame of tens of thousands of piled-up parts costs about the pixels that show.
// It knows figures by their rows alone (look/figure_rows.h), exact or erring towards showing.
#pragma once

#include <cstdint>
#include <vector>

#include "look/figure_rows.h"
#include "look/look_rect.h"

namespace squirmaloo {

struct PlacedFigure {
  // The figure's rows: one object for each look, so two figures alike have the same.
  const FigureRows* rows = nullptr;
  LookRect place;  // pixels of the shown area, the figure's own size
  LookRect shown;  // set by FindShown: the part to copy, in the figure's pixels
};

class Overdraw {
 public:
  // Sets `shown` of every figure, given in drawing order, in a shown area of width x height
  // pixels; an empty one (w == 0) for a figure that need not be drawn.
  void FindShown(std::vector<PlacedFigure>& figures, int width, int height);

 private:
  // The figures drawn at a place: an open hash table whose slots belong to the frame that
  // stamped them, so a frame starts with no clearing.
  struct Slot {
    const FigureRows* rows = nullptr;
    int x = 0;
    int y = 0;
    unsigned frame = 0;
  };
  // False when the figure was already drawn at this place in this frame.
  bool FirstAtPlace(const FigureRows* rows, int x, int y);
  // Whether every block the pixel box [left, right) x [top, bottom) reaches is covered whole.
  bool Covered(int left, int right, int top, int bottom) const;
  // Marks the blocks of the box that its figure has just covered whole.
  void Recheck(int left, int right, int top, int bottom);

  static constexpr int kBlockRows = 8;  // a block: one word of a row, on so many rows

  std::vector<std::uint64_t> covered_;  // a bit a pixel, row after row: under an opaque pixel
  std::size_t words_ = 0;               // words a row
  int height_ = 0;
  std::vector<char> blocks_;            // of kBlockRows rows by a word: whether all is covered
  std::vector<Slot> drawn_;
  unsigned frame_ = 0;
};

}  // namespace squirmaloo
