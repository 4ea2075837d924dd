// Phase 3 of the movement tick: eating and growth.
//
// Worms are taken in number order and, for each, the foods its head touches in index order. No
// head moves in this phase and food only disappears, so the foods a head may touch are looked up
// in an index of the visible food by place. The tail of each Tag is kept as the phase grows
// worms, so a growth does not search the parts.
#include <algorithm>
#include <optional>
#include <vector>

#include "motion/headings.h"
#include "motion/movement_tick.h"
#include "motion/place_grid.h"
#include "motion/tag_ids.h"
#include "playfield/arithmetic.h"
#include "playfield/counters.h"
#include "playfield/geometry.h"

namespace squirmaloo {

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

constexpr int kWormsScanned = 4;

class Eating {
 public:
  Eating(Playfield& field, Platform& platform)
      : field_(field),
        platform_(platform),
        last_food_(static_cast<int>(CounterValue(field.Foodnum))),
        parts_(static_cast<int>(CounterValue(field.Parts))) {}

  void Run() {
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
    PlaceGrid foods;
    foods.File(field_.Food, last_food_, [&](int i) { return field_.Food[i].Visible; });
    // More worms than food: the heads that touch any food are found from the food's side first,
    // so a worm away from all food costs one look-up.
    const bool from_food = last_worm + 1 > visible;
    const std::vector<char> touching = from_food ? HeadsTouchingFood(last_worm) : std::vector<char>{};

    std::vector<int> touched;
    for (int w = 0; w <= last_worm; ++w) {
      if (from_food && !touching[field_.WormHead[w]]) continue;
      // Growth adds parts and may move the array, but only after the look-up.
      const Shape& head = field_.Worm[field_.WormHead[w]];
      touched.clear();
      foods.ForEachNear(ExtentOf(head), [&](int i) {
        if (Overlaps(head, field_.Food[i])) touched.push_back(i);
      });
      std::sort(touched.begin(), touched.end());
      for (int i : touched) Eat(w, i);
    }
  }

 private:
  void Eat(int worm, int food) {
    // Eaten earlier in this phase, by this worm or one before it.
    if (!field_.Food[food].Visible) return;
    platform_.PlaySound("eat.wav");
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
    if (parts_ < kCounterLimit) {
      if (!tails_) FindTails();
      ++parts_;
      field_.Parts.Caption = NumberText(parts_);
      const int new_part = parts_;
      Load(field_.Worm, new_part);
      // The Tag the head carries now, which need not be the text of `worm`.
      const std::string head_tag = field_.Worm[field_.WormHead[worm]].Tag;
      field_.Worm[new_part].Tag = head_tag;
      field_.PartDir.resize(static_cast<std::size_t>(new_part) + 1);

      const TagId tag = ids_.Of(head_tag);
      const int tail = tails_->Get(tag);  // the head itself carries the Tag, so there is one
      tails_->Set(tag, new_part);
      PlaceBehind(field_.Worm[new_part], field_.Worm[tail], field_.PartDir[tail]);
      field_.Worm[new_part].Visible = true;
    }
    field_.Food[food].Visible = false;
  }

  // For every part: whether it is a head touching a visible food now. Heads do not move in this
  // phase and food only disappears, so no later touch is missed.
  std::vector<char> HeadsTouchingFood(int last_worm) const {
    std::vector<char> head(static_cast<std::size_t>(parts_) + 1, 0);
    for (int w = 0; w <= last_worm; ++w) head[field_.WormHead[w]] = 1;
    PlaceGrid heads;
    heads.File(field_.Worm, parts_, [&](int p) { return head[p] != 0; });
    std::vector<char> touching(head.size(), 0);
    for (int i = 0; i <= last_food_; ++i) {
      const Shape& food = field_.Food[i];
      if (!food.Visible) continue;
      heads.ForEachNear(ExtentOf(food), [&](int p) {
        if (!touching[p] && Overlaps(field_.Worm[p], food)) touching[p] = 1;
      });
    }
    return touching;
  }

  // The highest-indexed part of every Tag.
  void FindTails() {
    const int worms = static_cast<int>(CounterValue(field_.Worms));
    tails_.emplace(static_cast<TagId>(std::max(parts_, worms)) + 1);
    for (int p = 0; p <= parts_; ++p) tails_->Set(ids_.Of(field_.Worm[p].Tag), p);
  }

  Playfield& field_;
  Platform& platform_;
  const int last_food_;
  int parts_;  // the value of Parts, kept beside its caption
  TagIds ids_;
  std::optional<TagSlots> tails_;  // made at the first growth
};

}  // namespace

void EatingAndGrowth(Playfield& field, Platform& platform) { Eating(field, platform).Run(); }

}  // namespace squirmaloo
