// Phase 3 of the movement tick: eating and growth.
#include "motion/headings.h"
#include "literal/literal_phases.h"
#include "playfield/arithmetic.h"
#include "playfield/counters.h"
#include "playfield/geometry.h"
#include "sounds/game_sounds.h"

namespace squirmaloo::literal {

namespace {

// Behind the tail is the side opposite its heading; a tail without a heading (grown earlier in
// this tick) leaves the new part where Load put it.
void PlaceBehind(Shape& part, const Shape& tail, const std::string& tail_heading) {
  if (tail_heading == kNorth) {
    part.Left = tail.Left;
    part.Top = Stored(double{tail.Top} + tail.Height);
  } else if (tail_heading == kEast) {
    part.Left = Stored(double{tail.Left} - tail.Width);
    part.Top = tail.Top;
  } else if (tail_heading == kSouth) {
    part.Left = tail.Left;
    part.Top = Stored(double{tail.Top} - tail.Height);
  } else if (tail_heading == kWest) {
    part.Left = Stored(double{tail.Left} + tail.Width);
    part.Top = tail.Top;
  }
}

void Grow(Playfield& field, int worm, int food) {
  // At the limit the food is still eaten, but no part index is left for a new part.
  if (CounterValue(field.Parts) < kCounterLimit) {
    RaiseCounter(field.Parts);
    const int new_part = static_cast<int>(CounterValue(field.Parts));
    Load(field.Worm, new_part);
    // The Tag the head carries now, which need not be the text of `worm`.
    const std::string head_tag = field.Worm[field.WormHead[worm]].Tag;
    field.Worm[new_part].Tag = head_tag;
    field.PartDir.resize(static_cast<std::size_t>(new_part) + 1);

    int tail = new_part - 1;
    while (field.Worm[tail].Tag != head_tag) --tail;  // the head itself always matches
    PlaceBehind(field.Worm[new_part], field.Worm[tail], field.PartDir[tail]);
    field.Worm[new_part].Visible = true;
  }
  field.Food[food].Visible = false;
}

void EndPlay(Playfield& field) {
  field.Shake.Enabled = true;
  field.tmrFood.Enabled = false;
  field.MoveWorm.Enabled = false;
}

}  // namespace

void EatingAndGrowth(Playfield& field, Platform& platform) {
  const double last_worm = CounterValue(field.Worms);
  for (int w = 0; w <= last_worm; ++w) {
    const double last_food = CounterValue(field.Foodnum);
    for (int i = 0; i <= last_food; ++i) {
      if (!field.Food[i].Visible) continue;
      if (!Overlaps(field.Worm[field.WormHead[w]], field.Food[i])) continue;
      platform.PlaySound(kEatSound.file_name);
      if (field.Food[i].FillColor == kRed) Grow(field, w, i);
      // Its own read of the colour: growth leaves the food red, so this finds nothing after it.
      if (field.Food[i].FillColor == kMagenta) EndPlay(field);
    }
  }
}

}  // namespace squirmaloo::literal
