// Phase 2 of the movement tick: bites and splits. A head whose centre lies strictly inside
// another part bites it; the bitten part and the parts behind it become a new worm, which jumps
// one part size diagonally and sets off away from the biter.
#include "motion/headings.h"
#include "literal/literal_phases.h"
#include "playfield/arithmetic.h"
#include "playfield/counters.h"
#include "sounds/game_sounds.h"

namespace squirmaloo::literal {

namespace {

bool CentreInside(const Shape& head, const Shape& part) {
  const float cx = SingleSum(head.Left, head.Width / 2);
  const float cy = SingleSum(head.Top, head.Height / 2);
  return part.Left < cx && cx < SingleSum(part.Left, part.Width) && part.Top < cy &&
         cy < SingleSum(part.Top, part.Height);
}

// "North" and "West" both jump right and down; only "East" jumps left.
void JumpAside(Shape& part, const std::string& heading) {
  if (heading == kNorth || heading == kWest) {
    part.Left = Stored(double{part.Left} + part.Width);
    part.Top = Stored(double{part.Top} + part.Height);
  } else if (heading == kEast) {
    part.Left = Stored(double{part.Left} - part.Width);
    part.Top = Stored(double{part.Top} - part.Height);
  } else if (heading == kSouth) {
    part.Left = Stored(double{part.Left} + part.Width);
    part.Top = Stored(double{part.Top} - part.Height);
  }
}

bool IsHeading(const std::string& text) {
  return text == kNorth || text == kEast || text == kSouth || text == kWest;
}

// The reverse of the biter's heading; anything else leaves the heading as it is.
void TurnAwayFrom(std::string& heading, const std::string& biter_heading) {
  if (biter_heading == kNorth) {
    heading = kSouth;
  } else if (biter_heading == kSouth) {
    heading = kNorth;
  } else if (biter_heading == kEast) {
    heading = kWest;
  } else if (biter_heading == kWest) {
    heading = kEast;
  }
}

void Split(Playfield& field, Platform& platform, int bitten, int biter_worm) {
  // Past the limit no new worm number exists, so the bite does nothing at all.
  if (CounterValue(field.Worms) >= kCounterLimit) return;

  platform.PlaySound(kSplitSound.file_name);
  RaiseCounter(field.Worms);
  const int new_worm = static_cast<int>(CounterValue(field.Worms));
  field.WormHead.resize(static_cast<std::size_t>(new_worm) + 1);
  field.WormHead[new_worm] = static_cast<std::int16_t>(bitten);

  // From the top down, so part `bitten` keeps its old Tag until it is the last one compared.
  const int last_part = static_cast<int>(CounterValue(field.Parts));
  for (int j = last_part; j >= bitten; --j) {
    if (field.Worm[j].Tag == field.Worm[bitten].Tag) field.Worm[j].Tag = field.Worms.Caption;
  }

  const std::string heading = field.PartDir[bitten];
  if (!IsHeading(heading)) return;
  JumpAside(field.Worm[bitten], heading);
  if (heading == kNorth) field.PartDir[bitten] = kEast;
  TurnAwayFrom(field.PartDir[bitten], field.PartDir[field.WormHead[biter_worm]]);
}

}  // namespace

void BitesAndSplits(Playfield& field, Platform& platform) {
  const double last_worm = CounterValue(field.Worms);
  for (int w = 0; w <= last_worm; ++w) {
    const double last_part = CounterValue(field.Parts);
    for (int i = 0; i <= last_part; ++i) {
      const int head = field.WormHead[w];
      if (i == head) continue;
      if (CentreInside(field.Worm[head], field.Worm[i])) Split(field, platform, i, w);
    }
  }
}

}  // namespace squirmaloo::literal
