// How one figure of a frame looks: its kind, its size in pixels, its colours, the outline's width
// and where a head's eyes look. Two figures that look the same have the same pixels, in every
// front end: a front end draws each look once and copies it.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

#include "playfield/playfield.h"

namespace squirmaloo {

// Where a head's eyes look: none for a part that is no head, or a heading none of the four.
enum class Gaze : std::uint8_t { kNone, kNorth, kEast, kSouth, kWest };
Gaze GazeOf(std::string_view heading);

struct FigureLook {
  Figure figure = Figure::RoundedSquare;
  int w = 0;  // pixels
  int h = 0;
  Color fill = 0;
  Color border = 0;
  int line = 1;  // the outline's width, pixels
  Gaze gaze = Gaze::kNone;

  auto operator<=>(const FigureLook&) const = default;
};

// A hash of every field, for tables of looks.
std::uint32_t HashOf(const FigureLook& look);

}  // namespace squirmaloo
