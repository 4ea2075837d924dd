// For Debug builds' checks that a fast phase moved only what it may, as its look-ups by place
// assume: where every shape of an array stood when the phase began, compared when it ends.
#pragma once

#include <cstddef>
#include <vector>

#include "playfield/playfield.h"

namespace squirmaloo {

struct Place {
  float left, top;
};

// Where shapes 0 to count - 1 stand.
inline std::vector<Place> PlacesOf(const std::vector<Shape>& shapes, std::size_t count) {
  std::vector<Place> places(count);
  for (std::size_t i = 0; i < count; ++i) places[i] = {shapes[i].Left, shapes[i].Top};
  return places;
}

// Whether every shape that stood in `before` stands there still, unless may_move(i) allows it.
template <class MayMove>
bool StayedPut(const std::vector<Place>& before, const std::vector<Shape>& now, MayMove&& may_move) {
  for (std::size_t i = 0; i < before.size(); ++i) {
    if ((now[i].Left != before[i].left || now[i].Top != before[i].top) && !may_move(i)) return false;
  }
  return true;
}

inline bool StayedPut(const std::vector<Place>& before, const std::vector<Shape>& now) {
  return StayedPut(before, now, [](std::size_t) { return false; });
}

}  // namespace squirmaloo
