#include "document/state_json.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/state_reader.h"
#include "document/value_events.h"
#include "playfield/number_text.h"

namespace squirmaloo {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// The state's fields as members of one JSON object.
struct JsonFields {
  // Written to directly, so the caller's object must outlive this visitor. ordered_json keeps
  // insertion order, which makes the order of the calls the order in the text.
  ordered_json& object;
  void Single(std::string_view key, float value) { object[std::string(key)] = SingleJson(value); }
  void Text(std::string_view key, std::string_view text) { object[std::string(key)] = text; }
  void Bool(std::string_view key, bool value) { object[std::string(key)] = value; }
  void Shapes(std::string_view key, const std::vector<Shape>& shapes, ShapeKind kind) {
    ordered_json items = ordered_json::array();
    for (const Shape& shape : shapes) {
      ordered_json item = ordered_json::object();
      // The same visitor type, now bound to the element, so `item` may be moved away only after
      // the visit.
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

ordered_json SingleJson(float value) {
  // Whole numbers print without a fraction; -0 keeps its sign as a float.
  if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0f &&
      !(value == 0 && std::signbit(value))) {
    // The bound, 2 to the 53rd, keeps this cast well within 64 bits: 405.0f comes out as 405,
    // while 0.5f and -0.0f go on to the decimal text below.
    return static_cast<std::int64_t>(value);
  }
  // The shortest text for the float, read as a double, prints as that same text.
  return *ReadDecimal(ShortestText(value));
}

void MergeState(const json& state, Playfield& field, WindowSize& window) {
  StateReader reader(field);
  WalkJson(state, reader);
  reader.MergeInto(field, window);
}

ordered_json StateJson(const Playfield& field, WindowSize window) {
  ordered_json state = ordered_json::object();
  JsonFields fields{state};
  VisitState(field, window, fields);
  return state;
}

}  // namespace squirmaloo
