#include "document/state_json.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/document_error.h"
#include "document/one_line.h"
#include "form_events.h"
#include "playfield/counters.h"
#include "playfield/number_text.h"

namespace squirmaloo {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

bool ReadBool(const json& value, const std::string& where) {
  if (!value.is_boolean()) throw DocumentError("expected true or false", where);
  return value.get<bool>();
}

std::string ReadText(const json& value, const std::string& where) {
  if (!value.is_string()) throw DocumentError("expected a string", where);
  return value.get<std::string>();
}

void CheckKeys(const json& object, const std::vector<std::string_view>& known,
               const std::string& where) {
  if (!object.is_object()) throw DocumentError("expected an object", where);
  for (const auto& item : object.items()) {
    bool found = false;
    for (std::string_view key : known) found = found || item.key() == key;
    if (!found) throw DocumentError("unknown key \"" + Excerpt(item.key()) + "\"", where);
  }
}

Color ReadColor(const json& value, const std::string& where) {
  const std::string text = ReadText(value, where);
  const bool hex = text.size() == 7 && text[0] == '#' &&
                   text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!hex) throw DocumentError("colour \"" + Excerpt(text) + "\" is not #rrggbb", where);
  return static_cast<Color>(std::strtoul(text.c_str() + 1, nullptr, 16));
}

const json& Array(const json& value, const std::string& where) {
  if (!value.is_array()) throw DocumentError("expected an array", where);
  return value;
}

// Paths are formed only for an error: a state can hold tens of thousands of elements.
// Rounded to single precision through the nearest double; a number too small for a single is 0.
template <typename Where>
float ReadSingleAt(const json& value, const Where& where) {
  if (!value.is_number()) throw DocumentError("expected a number", where());
  const float single = static_cast<float>(value.get<double>());
  if (!std::isfinite(single)) throw DocumentError("number is not finite in single precision", where());
  return single;
}

template <typename Where>
void ReadShape(const json& item, const Where& at, bool is_worm, Shape& shape) {
  if (!item.is_object()) throw DocumentError("expected an object", at());
  const json* left = nullptr;
  const json* top = nullptr;
  const json* width = nullptr;
  const json* height = nullptr;
  const json* visible = nullptr;
  const json* extra = nullptr;  // Tag of a part, FillColor of a food
  const char* extra_key = is_worm ? "Tag" : "FillColor";
  for (auto field = item.begin(); field != item.end(); ++field) {
    const std::string& key = field.key();
    const json* value = &field.value();
    if (key == "Left") {
      left = value;
    } else if (key == "Top") {
      top = value;
    } else if (key == "Width") {
      width = value;
    } else if (key == "Height") {
      height = value;
    } else if (key == "Visible") {
      visible = value;
    } else if (key == extra_key) {
      extra = value;
    } else {
      throw DocumentError("unknown key \"" + Excerpt(key) + "\"", at());
    }
  }
  if (left == nullptr) throw DocumentError("missing key \"Left\"", at());
  if (top == nullptr) throw DocumentError("missing key \"Top\"", at());
  const auto member = [&](const char* key) { return [&at, key] { return at() + "." + key; }; };
  shape.Left = ReadSingleAt(*left, member("Left"));
  shape.Top = ReadSingleAt(*top, member("Top"));
  if (width != nullptr) shape.Width = ReadSingleAt(*width, member("Width"));
  if (height != nullptr) shape.Height = ReadSingleAt(*height, member("Height"));
  if (visible != nullptr) {
    if (!visible->is_boolean()) throw DocumentError("expected true or false", member("Visible")());
    shape.Visible = visible->get<bool>();
  }
  if (extra == nullptr) return;
  if (!extra->is_string()) throw DocumentError("expected a string", member(extra_key)());
  if (is_worm) {
    shape.Tag = extra->get_ref<const std::string&>();
  } else {
    shape.FillColor = ReadColor(*extra, member(extra_key)());
  }
}

std::vector<Shape> ReadShapes(const json& value, const std::string& where, const Shape& model,
                              bool is_worm) {
  std::vector<Shape> shapes;
  const json& items = Array(value, where);
  shapes.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto at = [&] { return where + "[" + std::to_string(i) + "]"; };
    Shape shape = model;
    ReadShape(items[i], at, is_worm, shape);
    shapes.push_back(std::move(shape));
  }
  return shapes;
}

std::string ReadCounter(const json& value, const std::string& where) {
  const std::string text = ReadText(value, where);
  if (!IsCounterText(text)) {
    throw DocumentError("counter \"" + Excerpt(text) + "\" is not decimal text from 0 to 32767", where);
  }
  return text;
}

void CheckCount(std::size_t size, const Label& counter, const char* name, const char* counter_name) {
  const std::size_t wanted = static_cast<std::size_t>(CounterValue(counter)) + 1;
  if (size != wanted) {
    throw DocumentError(std::string(name) + " has " + std::to_string(size) + " entries but " +
                          counter_name + " is \"" + counter.Caption + "\"",
                      std::string("state.") + name);
  }
}

// The state's fields as members of one JSON object.
struct JsonFields {
  ordered_json& object;
  void Single(std::string_view key, float value) { object[std::string(key)] = SingleJson(value); }
  void Text(std::string_view key, std::string_view text) { object[std::string(key)] = text; }
  void Bool(std::string_view key, bool value) { object[std::string(key)] = value; }
  void Shapes(std::string_view key, const std::vector<Shape>& shapes, ShapeKind kind) {
    ordered_json items = ordered_json::array();
    for (const Shape& shape : shapes) {
      ordered_json item = ordered_json::object();
      JsonFields members{item};
      VisitShape(shape, kind, members);
      items.push_back(std::move(item));
    }
    object[std::string(key)] = std::move(items);
  }
  void Texts(std::string_view key, const std::vector<std::string>& texts) {
    object[std::string(key)] = texts;
  }
  void Wholes(std::string_view key, const std::vector<std::int16_t>& wholes) {
    object[std::string(key)] = wholes;
  }
};

}  // namespace

float ReadSingle(const json& value, const std::string& where) {
  return ReadSingleAt(value, [&] { return where; });
}

ordered_json SingleJson(float value) {
  // Whole numbers print without a fraction; -0 keeps its sign as a float.
  if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0f &&
      !(value == 0 && std::signbit(value))) {
    return static_cast<std::int64_t>(value);
  }
  // The shortest text for the float, read as a double, prints as that same text.
  return *ReadDecimal(ShortestText(value));
}

void MergeState(const json& state, Playfield& field, WindowSize& window) {
  const std::string at = "state";
  CheckKeys(state, StateKeys(), at);
  if (state.contains("Width")) window.width = ReadSingle(state["Width"], "state.Width");
  if (state.contains("Height")) window.height = ReadSingle(state["Height"], "state.Height");
  if (state.contains("Parts")) field.Parts.Caption = ReadCounter(state["Parts"], "state.Parts");
  if (state.contains("Worms")) field.Worms.Caption = ReadCounter(state["Worms"], "state.Worms");
  if (state.contains("Foodnum")) {
    field.Foodnum.Caption = ReadCounter(state["Foodnum"], "state.Foodnum");
  }
  // New elements take element 0's figure and colours, as Load would give them.
  if (state.contains("Worm")) {
    Shape model = field.Worm[0];
    model.Width = 405;
    model.Height = 405;
    model.Visible = true;
    model.Tag = "0";
    field.Worm = ReadShapes(state["Worm"], "state.Worm", model, true);
  }
  if (state.contains("Food")) {
    Shape model = field.Food[0];
    model.Width = 255;
    model.Height = 255;
    model.Visible = true;
    model.FillColor = kRed;
    field.Food = ReadShapes(state["Food"], "state.Food", model, false);
  }
  if (state.contains("PartDir")) {
    const json& items = Array(state["PartDir"], "state.PartDir");
    field.PartDir.clear();
    field.PartDir.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (!items[i].is_string()) {
        throw DocumentError("expected a string", "state.PartDir[" + std::to_string(i) + "]");
      }
      field.PartDir.push_back(items[i].get_ref<const std::string&>());
    }
  }
  if (state.contains("WormHead")) {
    const json& items = Array(state["WormHead"], "state.WormHead");
    field.WormHead.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
      const std::string where = "state.WormHead[" + std::to_string(i) + "]";
      if (!items[i].is_number_integer()) throw DocumentError("expected a whole number", where);
      const std::int64_t head = items[i].get<std::int64_t>();
      if (head < 0 || head > INT16_MAX) throw DocumentError("not a part index", where);
      field.WormHead.push_back(static_cast<std::int16_t>(head));
    }
  }
  for (const TimerBinding& binding : kTimers) {
    if (!state.contains(binding.name)) continue;
    (field.*binding.timer).Enabled =
        ReadBool(state[binding.name], std::string("state.") + binding.name);
  }

  CheckCount(field.Worm.size(), field.Parts, "Worm", "Parts");
  CheckCount(field.PartDir.size(), field.Parts, "PartDir", "Parts");
  CheckCount(field.Food.size(), field.Foodnum, "Food", "Foodnum");
  CheckCount(field.WormHead.size(), field.Worms, "WormHead", "Worms");
  for (std::size_t w = 0; w < field.WormHead.size(); ++w) {
    if (field.WormHead[w] > CounterValue(field.Parts)) {
      throw DocumentError("names no existing part", "state.WormHead[" + std::to_string(w) + "]");
    }
  }
}

ordered_json StateJson(const Playfield& field, WindowSize window) {
  ordered_json state = ordered_json::object();
  JsonFields fields{state};
  VisitState(field, window, fields);
  return state;
}

}  // namespace squirmaloo
