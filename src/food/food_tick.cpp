// The food tick. Foods are taken in index order, and a food that is shown again is moved on while
// it lies on a part, testing the parts from the one it last moved off upwards. The parts do not
// move in a food tick, so "the next part from j on that this food lies on" is looked up in an index
// of the parts by place instead of testing every part.
#include "food/food_tick.h"

#include <cassert>
#include <cmath>
#include <vector>

#include "playfield/arithmetic.h"
#include "playfield/counters.h"
#include "playfield/geometry.h"
#include "playfield/place_grid.h"
#include "playfield/places_kept.h"

namespace squirmaloo {

namespace {

class FoodCycle {
 public:
  FoodCycle(Playfield& field, Platform& platform)
      : field_(field),
        platform_(platform),
        foodnum_(static_cast<int>(CounterValue(field.Foodnum))),
        last_part_(static_cast<int>(CounterValue(field.Parts))) {}

  void Run() {
#ifndef NDEBUG
    const std::vector<Place> parts_before =
        PlacesOf(field_.Worm, static_cast<std::size_t>(last_part_) + 1);
#endif
    RunCycle();
    // The parts are filed once, at the first placement: none may move in a food tick.
    assert(StayedPut(parts_before, field_.Worm));
  }

 private:
  void RunCycle() {
    const int last_food = foodnum_;
    for (int i = 0; i <= last_food; ++i) {
      const bool visible = field_.Food[i].Visible;
      const Color colour = field_.Food[i].FillColor;
      if (colour == kRed && visible) Rot(i);

      // Food that has just rotted is still visible and stays where it is.
      if (field_.Food[i].Visible) continue;
      field_.Food[i].Visible = true;
      FirstPlacement(i);
      MoveClearOfParts(i);
    }
  }

  void Rot(int food) {
    field_.Food[food].FillColor = kMagenta;
    if (foodnum_ >= kCounterLimit) return;  // no index left for a new food
    ++foodnum_;
    field_.Foodnum.Caption = NumberText(foodnum_);
    Load(field_.Food, foodnum_);
    field_.Food[foodnum_].FillColor = kRed;
  }

  // Every food has food 0's size, so food 0's is used; x is drawn before y.
  void FirstPlacement(int food) {
    const double w0 = field_.Food[0].Width;
    const double r1 = platform_.Random();
    field_.Food[food].Left = Stored(std::floor((platform_.WindowWidth() - 2 * w0) * r1));
    const double h0 = field_.Food[0].Height;
    const double r2 = platform_.Random();
    field_.Food[food].Top = Stored(std::floor((platform_.WindowHeight() - 2 * h0) * r2));
  }

  // A moved food is tested again against the same part and those after it, never the ones before.
  void MoveClearOfParts(int food) {
    if (!filed_) FileParts();
    int moves = 0;
    for (int j = NextPartUnder(food, 0); j >= 0; j = NextPartUnder(food, j)) {
      const double r = platform_.Random();
      field_.Food[food].Left = Stored(std::floor(r * platform_.WindowWidth() + 1));
      const double r2 = platform_.Random();
      field_.Food[food].Top = Stored(std::floor(r2 * platform_.WindowHeight() + 1));
      if (++moves == kMaxFoodMoves) return;  // it stays where this move put it
    }
  }

  // The lowest part index from `from` on whose part the food overlaps, or -1.
  int NextPartUnder(int food, int from) const {
    const Sides f = SidesOf(field_.Food[food]);
    // A food moved off part j is tested against part j first: in a cramped window it often
    // lands on it again.
    if (Overlaps(sides_[from], f)) return from;
    if (from == last_part_) return -1;
    return parts_.LowestFrom(ExtentOf(f), from + 1, [&](int j) { return Overlaps(sides_[j], f); });
  }

  void FileParts() {
    filed_ = true;
    sides_.resize(static_cast<std::size_t>(last_part_) + 1);
    for (int j = 0; j <= last_part_; ++j) sides_[j] = SidesOf(field_.Worm[j]);
    parts_.Fill(sides_, last_part_, [](int) { return true; });
  }

  Playfield& field_;
  Platform& platform_;
  int foodnum_;  // the value of Foodnum, kept beside its caption
  const int last_part_;
  bool filed_ = false;  // the parts are filed at the first placement
  std::vector<Sides> sides_;
  PlaceGrid parts_;
};

}  // namespace

void FoodTick(Playfield& field, Platform& platform) { FoodCycle(field, platform).Run(); }

}  // namespace squirmaloo
