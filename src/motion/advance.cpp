// Phase 1 of the movement tick: advance and wrap. The same pass reads what the later phases need
// of every part into the tick's copy, while the part is at hand.
#include "motion/movement_tick.h"
#include "playfield/arithmetic.h"
#include "playfield/counters.h"

namespace squirmaloo {

namespace {

void Advance(Shape& part, HeadingId heading) {
  switch (heading) {
    case kNorthId:
      part.Top = Stored(double{part.Top} - part.Height);
      break;
    case kEastId:
      part.Left = Stored(double{part.Left} + part.Width);
      break;
    case kSouthId:
      part.Top = Stored(double{part.Top} + part.Height);
      break;
    case kWestId:
      part.Left = Stored(double{part.Left} - part.Width);
      break;
    default:
      break;
  }
}

// Only the top-left corner is tested, and a wrap lands exactly on the far limit or on 0:
// the overshoot is dropped. No handler runs during a tick, so the limits cannot change in one.
void Wrap(Shape& part, float width, float height) {
  if (part.Left < 0) part.Left = width;
  if (part.Left > width) part.Left = 0;
  if (part.Top < 0) part.Top = height;
  if (part.Top > height) part.Top = 0;
}

}  // namespace

TickParts AdvanceAndWrap(Playfield& field, const Platform& platform) {
  const int last_part = static_cast<int>(CounterValue(field.Parts));
  const float width = platform.WindowWidth();
  const float height = platform.WindowHeight();
  TickParts parts;
  const auto count = static_cast<std::size_t>(last_part + 1);
  parts.heading.resize(count);
  parts.tag.resize(count);
  parts.sides.resize(count);
  // Through plain pointers: a store through one must not make the compiler read the others again.
  Shape* const worm = field.Worm.data();
  const std::string* const part_dir = field.PartDir.data();
  HeadingId* const headings = parts.heading.data();
  TagId* const tags = parts.tag.data();
  Sides* const sides = parts.sides.data();
  for (int i = 0; i <= last_part; ++i) {
    Shape& part = worm[i];
    const HeadingId heading = parts.heading_ids.Of(part_dir[i]);
    headings[i] = heading;
    Advance(part, heading);
    Wrap(part, width, height);
    sides[i] = SidesOf(part);
    tags[i] = parts.tag_ids.Of(part.Tag);
  }
  return parts;
}

}  // namespace squirmaloo
