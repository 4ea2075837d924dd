// Phase 3 of the movement tick: eating and growth.
//
// Worms are taken in number order and, for each, the foods its head touches in index order. No
// head moves in this phase and food only disappears, so the foods a head may touch are looked up
// in an index of the visible food by place. The tail of each Tag is kept as the phase grows
// worms, so a growth does not search the parts.
#include <algorithm>
#include <cassert>
#include <optional>
#include <vector>

#include "motion/movement_tick.h"
#include "playfield/arithmetic.h"
#include "playfield/counters.h"
#include "playfield/geometry.h"
#include "playfield/place_grid.h"
#include "playfield/places_kept.h"
#include "sounds/game_sounds.h"

namespace squirmaloo {

namespace {

// Behind the tail is the side opposite its heading; a tail without a heading (grown earlier in
// this tick) leaves the new part where Load put it.
void PlaceBehind(Shape& part, const Shape& tail, HeadingId tail_heading) {
  switch (tail_heading) {
    case kNorthId:
      part.Left = tail.Left;
      part.Top = Stored(double{tail.Top} + tail.Height);
      break;
    case kEastId:
      part.Left = Stored(double{tail.Left} - tail.Width);
      part.Top = tail.Top;
      break;
    case kSouthId:
      part.Left = tail.Left;
      part.Top = Stored(double{tail.Top} - tail.Height);
      break;
    case kWestId:
      part.Left = Stored(double{tail.Left} + tail.Width);
      part.Top = tail.Top;
      break;
    default:
      break;
  }
}

class Eating {
 public:
  Eating(Playfield& field, Platform& platform, TickParts& parts)
      : field_(field),
        platform_(platform),
        parts_(parts),
        last_food_(static_cast<int>(CounterValue(field.Foodnum))),
        last_part_(static_cast<int>(CounterValue(field.Parts))) {}

  void Run() {
#ifndef NDEBUG
    const std::vector<Place> parts_before =
        PlacesOf(field_.Worm, static_cast<std::size_t>(last_part_) + 1);
    const std::vector<Place> food_before =
        PlacesOf(field_.Food, static_cast<std::size_t>(last_food_) + 1);
    std::vector<char> shown_before(food_before.size());
    for (std::size_t i = 0; i < food_before.size(); ++i) shown_before[i] = field_.Food[i].Visible;
#endif
    RunEating();
    // The look-ups hold only while no part moves (growth adds parts, it moves none) and food
    // only disappears.
    assert(StayedPut(parts_before, field_.Worm));
    assert(StayedPut(food_before, field_.Food));
#ifndef NDEBUG
    for (std::size_t i = 0; i < shown_before.size(); ++i) assert(shown_before[i] || !field_.Food[i].Visible);
#endif
  }

 private:
  void RunEating() {
    const int last_worm = static_cast<int>(CounterValue(field_.Worms));
    int visible = 0;
    for (int i = 0; i <= last_food_; ++i) visible += field_.Food[i].Visible ? 1 : 0;
    if (visible == 0) return;
    // A few worms test every food directly: cheaper than filing the food.
    if (last_worm < kWormsScanned) {
      for (int w = 0; w <= last_worm; ++w) {
        for (int i = 0; i <= last_food_; ++i) {
          if (field_.Food[i].Visible && Overlaps(field_.Worm[field_.WormHead[w]], field_.Food[i])) {
            Eat(w, i);
          }
        }
      }
      return;
    }
    std::vector<Sides> food_sides(static_cast<std::size_t>(last_food_) + 1);
    for (int i = 0; i <= last_food_; ++i) food_sides[i] = SidesOf(field_.Food[i]);
    PlaceGrid foods;
    foods.Fill(food_sides, last_food_, [&](int i) { return field_.Food[i].Visible; });
    // More worms than food: the heads that touch any food are found from the food's side first,
    // so a worm away from all food costs one look-up.
    const bool from_food = last_worm + 1 > visible;
    const std::vector<char> touching =
        from_food ? HeadsTouchingFood(food_sides) : std::vector<char>{};

    std::vector<int> touched;
    for (int w = 0; w <= last_worm; ++w) {
      const int head_part = field_.WormHead[w];
      if (from_food && !touching[head_part]) continue;
      // Growth adds parts and may move the array, but only after the look-up.
      const Sides head = SidesOf(field_.Worm[head_part]);
      touched.clear();
      foods.ForEachNear(ExtentOf(head), [&](int i) {
        if (Overlaps(head, food_sides[i])) touched.push_back(i);
      });
      if (touched.size() > 1) std::sort(touched.begin(), touched.end());
      for (int i : touched) Eat(w, i);
    }
  }

  void Eat(int worm, int food) {
    // Eaten earlier in this phase, by this worm or one before it.
    if (!field_.Food[food].Visible) return;
    platform_.PlaySound(kEatFile);
    if (field_.Food[food].FillColor == kRed) Grow(worm, food);
    // Its own read of the colour: growth leaves the food red, so this finds nothing after it.
    if (field_.Food[food].FillColor == kMagenta) {
      field_.Shake.Enabled = true;
      field_.tmrFood.Enabled = false;
      field_.MoveWorm.Enabled = false;
    }
  }

  void Grow(int worm, int food) {
    // At the limit the food is still eaten, but no part index is left for a new part.
    if (last_part_ < kCounterLimit) {
      if (!tails_) FindTails();
      ++last_part_;
      field_.Parts.Caption = NumberText(last_part_);
      const int new_part = last_part_;
      Load(field_.Worm, new_part);
      // The Tag the head carries now, which need not be the text of `worm`.
      const int head = field_.WormHead[worm];
      field_.Worm[new_part].Tag = field_.Worm[head].Tag;
      field_.PartDir.resize(static_cast<std::size_t>(new_part) + 1);
      const TagId tag = parts_.tag[head];
      parts_.tag.push_back(tag);
      parts_.heading.push_back(kNoHeadingId);

      const int tail = tails_->Get(tag);  // the head itself carries the Tag, so there is one
      tails_->Set(tag, new_part);
      PlaceBehind(field_.Worm[new_part], field_.Worm[tail], parts_.heading[tail]);
      field_.Worm[new_part].Visible = true;
    }
    field_.Food[food].Visible = false;
  }

  // For every part: whether it is a head touching a visible food now. Heads do not move in this
  // phase and food only disappears, so no later touch is missed. The food is looked up in the
  // tick's grid of the parts, which holds the heads.
  std::vector<char> HeadsTouchingFood(const std::vector<Sides>& food_sides) {
    const std::vector<char>& head = Heads(field_, parts_);
    PlaceGrid& grid = Grid(parts_);
    if (grid.ManyMoved()) Refile(parts_);
    std::vector<char> touching(head.size(), 0);
    for (int i = 0; i <= last_food_; ++i) {
      if (!field_.Food[i].Visible) continue;
      const Sides& food = food_sides[i];
      grid.ForEachNear(ExtentOf(food), [&](int p) {
        if (head[p] && !touching[p] && Overlaps(parts_.sides[p], food)) touching[p] = 1;
      });
    }
    return touching;
  }

  // The highest-indexed part of every Tag.
  void FindTails() {
    const int worms = static_cast<int>(CounterValue(field_.Worms));
    tails_.emplace(static_cast<TagId>(std::max(last_part_, worms)) + 1);
    for (int p = 0; p <= last_part_; ++p) tails_->Set(parts_.tag[p], p);
  }

  // Made once, not at every play: one tick may eat hundreds of times.
  inline static const std::string kEatFile = kEatSound.file_name;

  Playfield& field_;
  Platform& platform_;
  TickParts& parts_;
  const int last_food_;
  int last_part_;  // the highest part index: the value of Parts, kept beside its caption
  std::optional<TagSlots> tails_;  // made at the first growth
};

}  // namespace

void EatingAndGrowth(Playfield& field, Platform& platform, TickParts& parts) {
  Eating(field, platform, parts).Run();
}

}  // namespace squirmaloo
