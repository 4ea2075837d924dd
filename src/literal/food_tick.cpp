// The food tick as first written (fresh food on the board rots and adds a hidden fresh one; hidden
// food is shown and placed clear of the parts), the reference the game's own is checked against.
#include "food/food_tick.h"
#include "literal/literal_phases.h"

#include <cmath>

#include "playfield/arithmetic.h"
#include "playfield/counters.h"
#include "playfield/geometry.h"

namespace squirmaloo::literal {

namespace {

void Rot(Playfield& field, int food) {
  field.Food[food].FillColor = kMagenta;
  if (CounterValue(field.Foodnum) >= kCounterLimit) return;  // no index left for a new food
  RaiseCounter(field.Foodnum);
  const int added = static_cast<int>(CounterValue(field.Foodnum));
  Load(field.Food, added);
  field.Food[added].FillColor = kRed;
}

// Every food has food 0's size, so food 0's is used; x is drawn before y.
void FirstPlacement(Playfield& field, Platform& platform, int food) {
  const double w0 = field.Food[0].Width;
  const double r1 = platform.Random();
  field.Food[food].Left = Stored(std::floor((platform.WindowWidth() - 2 * w0) * r1));
  const double h0 = field.Food[0].Height;
  const double r2 = platform.Random();
  field.Food[food].Top = Stored(std::floor((platform.WindowHeight() - 2 * h0) * r2));
}

// A moved food is tested again against the same part and those after it, never the ones before.
void MoveClearOfParts(Playfield& field, Platform& platform, int food) {
  int moves = 0;
  const double last_part = CounterValue(field.Parts);
  for (int j = 0; j <= last_part; ++j) {
    while (Overlaps(field.Worm[j], field.Food[food])) {
      const double r = platform.Random();
      field.Food[food].Left = Stored(std::floor(r * platform.WindowWidth() + 1));
      const double r2 = platform.Random();
      field.Food[food].Top = Stored(std::floor(r2 * platform.WindowHeight() + 1));
      if (++moves == kMaxFoodMoves) return;  // it stays where this move put it
    }
  }
}

}  // namespace

void FoodTick(Playfield& field, Platform& platform) {
  const double last_food = CounterValue(field.Foodnum);
  for (int i = 0; i <= last_food; ++i) {
    const bool visible = field.Food[i].Visible;
    const Color colour = field.Food[i].FillColor;
    if (colour == kRed && visible) Rot(field, i);

    // Food that has just rotted is still visible and stays where it is.
    if (field.Food[i].Visible) continue;
    field.Food[i].Visible = true;
    FirstPlacement(field, platform, i);
    MoveClearOfParts(field, platform, i);
  }
}

}  // namespace squirmaloo::literal
