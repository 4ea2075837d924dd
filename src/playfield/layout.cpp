/*
 * Builds the starting state in two steps: StoredLayout makes the controls, then FormLoad sizes the
 * heading table from the Parts counter, so it has to run second.
 */
#include "playfield/layout.h"

#include "playfield/counters.h"

namespace squirmaloo {

namespace {

Label Counter(float left, float top) { return Label{left, top, 255, 255, "0"}; }

}  // namespace

Playfield StoredLayout() {
  Playfield field;
  field.Foodnum = Counter(1560, 5760);
  // Element 0 of Food and of Worm has to exist, since Load copies it for later shapes.
  field.Food.push_back(Shape{2400, 2760, 255, 255, true, kRed, kBlack, Figure::Oval, ""});
  field.Worms = Counter(840, 5760);
  field.Parts = Counter(480, 5760);
  field.Worm.push_back(
      Shape{3720, 2640, 405, 405, true, kWormPink, kBlack, Figure::RoundedSquare, "0"});
  field.Shake = Timer{1, false};
  field.BOOM = Timer{1, false};
  field.tmrFood = Timer{6000, true};
  field.MoveWorm = Timer{200, true};
  return field;
}

void FormLoad(Playfield& field) {
  // Part numbers start at 0, so a Parts caption of "0" gives one entry.
  field.PartDir.assign(static_cast<std::size_t>(CounterValue(field.Parts)) + 1, "");
  field.PartDir[0] = "West";
  field.WormHead.assign(1, 0);
}

Playfield StartUp() {
  Playfield field = StoredLayout();
  FormLoad(field);
  return field;
}

}  // namespace squirmaloo
