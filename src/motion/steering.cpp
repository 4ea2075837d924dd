#include "motion/steering.h"

#include <string>
#include <string_view>

#include "motion/headings.h"
#include "playfield/counters.h"

namespace squirmaloo {

namespace {

enum class Turn { Left, Right };

// A heading that is none of the four comes back unchanged.
std::string_view Turned(const std::string& heading, Turn turn) {
  const bool left = turn == Turn::Left;
  if (heading == kNorth) return left ? kWest : kEast;
  if (heading == kEast) return left ? kNorth : kSouth;
  if (heading == kSouth) return left ? kEast : kWest;
  if (heading == kWest) return left ? kSouth : kNorth;
  return heading;
}

}  // namespace

void Form1_KeyUp(Playfield& field, std::int16_t key_code, std::int16_t /*shift*/) {
  Turn turn;
  if (key_code == kKeyLeft) {
    turn = Turn::Left;
  } else if (key_code == kKeyRight) {
    turn = Turn::Right;
  } else {
    return;
  }
  // A part named by several worm numbers is turned once for each of them.
  const double last_worm = CounterValue(field.Worms);
  for (int w = 0; w <= last_worm; ++w) {
    std::string& heading = field.PartDir[field.WormHead[w]];
    heading = std::string(Turned(heading, turn));
  }
}

}  // namespace squirmaloo
