// Phase 1 of the movement tick: advance and wrap.
#include "motion/headings.h"
#include "motion/movement_tick.h"
#include "playfield/arithmetic.h"
#include "playfield/counters.h"

namespace squirmaloo {

namespace {

void Advance(Shape& part, const std::string& heading) {
  if (heading == kNorth) {
    part.Top = Stored(double{part.Top} - part.Height);
  } else if (heading == kEast) {
    part.Left = Stored(double{part.Left} + part.Width);
  } else if (heading == kSouth) {
    part.Top = Stored(double{part.Top} + part.Height);
  } else if (heading == kWest) {
    part.Left = Stored(double{part.Left} - part.Width);
  }
}

// Only the top-left corner is tested, and a wrap lands exactly on the far limit or on 0:
// the overshoot is dropped. The limits are read at every test, so a resize takes effect at once.
void Wrap(Shape& part, const Platform& platform) {
  if (part.Left < 0) part.Left = platform.WindowWidth();
  if (part.Left > platform.WindowWidth()) part.Left = 0;
  if (part.Top < 0) part.Top = platform.WindowHeight();
  if (part.Top > platform.WindowHeight()) part.Top = 0;
}

}  // namespace

void AdvanceAndWrap(Playfield& field, const Platform& platform) {
  const double last_part = CounterValue(field.Parts);
  for (int i = 0; i <= last_part; ++i) {
    Shape& part = field.Worm[i];
    Advance(part, field.PartDir[i]);
    Wrap(part, platform);
  }
}

}  // namespace squirmaloo
