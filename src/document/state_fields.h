// The state's fields in the order the document writes them, each named here once: both writers
// (the state as JSON and the driver's streamed output) walk them, and the reader and `expect`
// take the keys they know from them, so a new field cannot reach one and miss another.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playfield/playfield.h"

namespace squirmaloo {

struct WindowSize {
  float width = 0;
  float height = 0;
};

enum class ShapeKind { Part, Food };

// A colour as the document writes it: "#rrggbb".
std::string ColorText(Color color);

// Calls `fields` once per field of the state, in the document's order, with the field's key:
// Single(key, float), Text(key, std::string_view), Shapes(key, std::vector<Shape>, ShapeKind),
// Texts(key, std::vector<std::string>), Wholes(key, std::vector<std::int16_t>), Bool(key, bool).
template <typename Fields>
void VisitState(const Playfield& field, WindowSize window, Fields& fields) {
  fields.Single("Width", window.width);
  fields.Single("Height", window.height);
  fields.Text("Parts", field.Parts.Caption);
  fields.Text("Worms", field.Worms.Caption);
  fields.Text("Foodnum", field.Foodnum.Caption);
  fields.Shapes("Worm", field.Worm, ShapeKind::Part);
  fields.Shapes("Food", field.Food, ShapeKind::Food);
  fields.Texts("PartDir", field.PartDir);
  fields.Wholes("WormHead", field.WormHead);
  // The timers as the document lists them, the movement first; kTimers keeps the stored layout's
  // order, which settles ties between timers due together.
  fields.Bool("MoveWorm", field.MoveWorm.Enabled);
  fields.Bool("tmrFood", field.tmrFood.Enabled);
  fields.Bool("Shake", field.Shake.Enabled);
  fields.Bool("BOOM", field.BOOM.Enabled);
}

// The same for one element of Worm (a part, with its Tag) or Food (with its FillColor).
template <typename Fields>
void VisitShape(const Shape& shape, ShapeKind kind, Fields& fields) {
  fields.Single("Left", shape.Left);
  fields.Single("Top", shape.Top);
  fields.Single("Width", shape.Width);
  fields.Single("Height", shape.Height);
  fields.Bool("Visible", shape.Visible);
  if (kind == ShapeKind::Part) {
    fields.Text("Tag", shape.Tag);
  } else {
    fields.Text("FillColor", ColorText(shape.FillColor));
  }
}

// The keys VisitState and VisitShape name, in their order.
const std::vector<std::string_view>& StateKeys();
const std::vector<std::string_view>& ShapeKeys(ShapeKind kind);

}  // namespace squirmaloo
