// The floor of a movement tick, for every benchmark that sets a tick beside it.
#pragma once

#include <cstddef>
#include <string>

#include "motion/headings.h"
#include "platform/platform.h"
#include "playfield/arithmetic.h"
#include "playfield/counters.h"
#include "playfield/playfield.h"

namespace squirmaloo {

// One pass over the parts in the game's own layout, the least any tick does. Each part's heading is
// read as text, the part moved by it and wrapped, and its Tag read (the hand-over compares every
// part's). Returns what it read of the Tags, for the caller to keep from the optimiser.
inline std::size_t PassOverParts(Playfield& field, Platform& platform) {
  const int last_part = static_cast<int>(CounterValue(field.Parts));
  const float width = platform.WindowWidth();
  const float height = platform.WindowHeight();
  std::size_t tags = 0;
  for (int i = 0; i <= last_part; ++i) {
    Shape& part = field.Worm[i];
    tags += part.Tag.size() + static_cast<unsigned char>(part.Tag.empty() ? 0 : part.Tag.back());
    const std::string& heading = field.PartDir[i];
    if (heading == kNorth) {
      part.Top = Stored(double{part.Top} - part.Height);
    } else if (heading == kEast) {
      part.Left = Stored(double{part.Left} + part.Width);
    } else if (heading == kSouth) {
      part.Top = Stored(double{part.Top} + part.Height);
    } else if (heading == kWest) {
      part.Left = Stored(double{part.Left} - part.Width);
    }
    if (part.Left < 0) part.Left = width;
    if (part.Left > width) part.Left = 0;
    if (part.Top < 0) part.Top = height;
    if (part.Top > height) part.Top = 0;
  }
  return tags;
}

}  // namespace squirmaloo
