/*
 * Puts a hidden copy of shape 0 at the index, growing the array if needed and replacing any shape
 * already there.
 */
#include "playfield/playfield.h"

namespace squirmaloo {

void Load(std::vector<Shape>& array, int index) {
  if (static_cast<int>(array.size()) <= index) array.resize(static_cast<std::size_t>(index) + 1);
  Shape copy = array[0];
  copy.Visible = false;
  array[static_cast<std::size_t>(index)] = std::move(copy);
}

}  // namespace squirmaloo
