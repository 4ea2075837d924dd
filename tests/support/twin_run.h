// Runs one playfield through the game's handlers and a copy of it through the literal ones, event
// by event, and says where they first differ: any field of the state (floats by their bits), the
// sounds, the messages, or the number of random draws.
#pragma once

#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "food/food_tick.h"
#include "literal/literal_phases.h"
#include "motion/movement_tick.h"
#include "motion/steering.h"
#include "platform/headless_platform.h"

namespace squirmaloo::testing {

// Two copies of one playfield, each with a headless platform of its own, go through the same
// events and are compared after every one. Run picks the pair of handlers for the event's kind and
// ends in Difference, which looks at the states first, then the sounds, the messages and the draw
// counts. The helpers below it name the first unequal field, and an empty string stands for equal
// all the way up. Values given through Supply reach only the events run after it.
enum class Kind { Tick, Food, KeyLeft, KeyRight, Resize };

struct Event {
  Kind kind = Kind::Tick;
  float width = 0;  // for Resize
  float height = 0;
};

inline Event Tick() { return {Kind::Tick}; }
inline Event FoodEvent() { return {Kind::Food}; }
inline Event Resize(float width, float height) { return {Kind::Resize, width, height}; }

// Stricter than == in one way and looser in another: 0.0f and -0.0f differ here, while a NaN
// matches a NaN of the same bits.
inline bool SameFloat(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

inline std::string ShapeDifference(const Shape& a, const Shape& b) {
  if (!SameFloat(a.Left, b.Left)) return "Left";
  if (!SameFloat(a.Top, b.Top)) return "Top";
  if (!SameFloat(a.Width, b.Width)) return "Width";
  if (!SameFloat(a.Height, b.Height)) return "Height";
  if (a.Visible != b.Visible) return "Visible";
  if (a.FillColor != b.FillColor) return "FillColor";
  if (a.BorderColor != b.BorderColor) return "BorderColor";
  if (a.figure != b.figure) return "figure";
  if (a.Tag != b.Tag) return "Tag \"" + a.Tag + "\" vs \"" + b.Tag + "\"";
  return "";
}

inline std::string ShapesDifference(const char* name, const std::vector<Shape>& a,
                                    const std::vector<Shape>& b) {
  // The sizes are compared first because the loop below indexes b by a's size.
  if (a.size() != b.size()) {
    return std::string(name) + " sizes " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::string what = ShapeDifference(a[i], b[i]);
    if (!what.empty()) return std::string(name) + "(" + std::to_string(i) + ")." + what;
  }
  return "";
}

// Empty when the two states are the same in every field.
inline std::string StateDifference(const Playfield& a, const Playfield& b) {
  // The counters come before the shapes, so a count that went wrong is reported as such, say
  // "Worms 2 vs 3", and not as some shape deep in a list.
  if (a.Parts.Caption != b.Parts.Caption) return "Parts " + a.Parts.Caption + " vs " + b.Parts.Caption;
  if (a.Worms.Caption != b.Worms.Caption) return "Worms " + a.Worms.Caption + " vs " + b.Worms.Caption;
  if (a.Foodnum.Caption != b.Foodnum.Caption) return "Foodnum";
  std::string what = ShapesDifference("Worm", a.Worm, b.Worm);
  if (!what.empty()) return what;
  what = ShapesDifference("Food", a.Food, b.Food);
  if (!what.empty()) return what;
  if (a.PartDir.size() != b.PartDir.size()) return "PartDir size";
  for (std::size_t i = 0; i < a.PartDir.size(); ++i) {
    if (a.PartDir[i] != b.PartDir[i]) {
      return "PartDir(" + std::to_string(i) + ") \"" + a.PartDir[i] + "\" vs \"" + b.PartDir[i] + "\"";
    }
  }
  if (a.WormHead != b.WormHead) return "WormHead";
  if (a.Shake.Enabled != b.Shake.Enabled || a.BOOM.Enabled != b.BOOM.Enabled ||
      a.tmrFood.Enabled != b.tmrFood.Enabled || a.MoveWorm.Enabled != b.MoveWorm.Enabled) {
    return "timers";
  }
  return "";
}

class TwinRun {
 public:
  // Apart from the size set here both platforms are freshly made, so any later difference in
  // sounds or draws comes from the handlers.
  TwinRun(const Playfield& start, float width, float height) : fast_(start), literal_(start) {
    for (HeadlessPlatform* platform : {&fast_platform_, &literal_platform_}) {
      platform->width = width;
      platform->height = height;
    }
  }

  // Assigning replaces whatever was left in either list, so both sides go on from the same values.
  void Supply(const std::vector<float>& values) {
    fast_platform_.supplied_random.assign(values.begin(), values.end());
    literal_platform_.supplied_random.assign(values.begin(), values.end());
  }

  // Runs one event through both; returns where they differ afterwards, or "".
  std::string Run(const Event& event) {
    switch (event.kind) {
      case Kind::Tick:
        // Counted even when the timer is off and no handler runs; keys and resizes are not
        // counted.
        ++ticks_;
        // Each side obeys its own Enabled flag, so a handler that wrongly stops its timer is not
        // helped along by the other side.
        if (fast_.MoveWorm.Enabled) MovementTick(fast_, fast_platform_);
        if (literal_.MoveWorm.Enabled) literal::MovementTick(literal_, literal_platform_);
        break;
      case Kind::Food:
        ++ticks_;
        if (fast_.tmrFood.Enabled) FoodTick(fast_, fast_platform_);
        if (literal_.tmrFood.Enabled) literal::FoodTick(literal_, literal_platform_);
        break;
      case Kind::KeyLeft:
      case Kind::KeyRight: {
        const std::int16_t key = event.kind == Kind::KeyLeft ? kKeyLeft : kKeyRight;
        // Both copies go through the same Form1_KeyUp: a key is only input for the ticks that
        // follow, not a comparison of two handlers.
        Form1_KeyUp(fast_, key, 0);
        Form1_KeyUp(literal_, key, 0);
        break;
      }
      case Kind::Resize:
        // No handler runs here; the new size waits for the next one that asks its platform.
        for (HeadlessPlatform* platform : {&fast_platform_, &literal_platform_}) {
          platform->width = event.width;
          platform->height = event.height;
        }
        break;
    }
    return Difference();
  }

  std::string Difference() const {
    std::string what = StateDifference(fast_, literal_);
    if (!what.empty()) return what;
    if (fast_platform_.sounds != literal_platform_.sounds) {
      // The lists are compared by content but only their sizes are told, so "3 vs 3" means a
      // different sound or order.
      return "sounds: " + std::to_string(fast_platform_.sounds.size()) + " vs " +
             std::to_string(literal_platform_.sounds.size());
    }
    if (fast_platform_.messages != literal_platform_.messages) return "messages";
    // A differing count matters even when the states agree, as the two sides would take different
    // random values from then on.
    if (fast_platform_.draws != literal_platform_.draws) {
      return "draws: " + std::to_string(fast_platform_.draws) + " vs " +
             std::to_string(literal_platform_.draws);
    }
    return "";
  }

  // The fast side stands for both as long as Run has returned "".
  const Playfield& fast() const { return fast_; }
  const HeadlessPlatform& fast_platform() const { return fast_platform_; }
  int ticks() const { return ticks_; }

 private:
  Playfield fast_;
  Playfield literal_;
  HeadlessPlatform fast_platform_;
  HeadlessPlatform literal_platform_;
  int ticks_ = 0;
};

}  // namespace squirmaloo::testing
