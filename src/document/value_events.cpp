/*
 * Walks a built JSON tree depth first and reports it as events. An object or array sends its
 * opening, then its children by recursion, then its closing, so stack use grows with nesting.
 * Scalars other than strings leave the switch and share the Value call at the end.
 */
#include "document/value_events.h"

namespace squirmaloo {

void WalkJson(const nlohmann::json& value, ValueEvents& events) {
  Scalar scalar;
  switch (value.type()) {
    case nlohmann::json::value_t::object:
      events.BeginObject();
      for (auto item = value.begin(); item != value.end(); ++item) {
        // The tree is const but Key takes a changeable string, so it gets a copy.
        std::string key = item.key();
        events.Key(key);
        WalkJson(item.value(), events);
      }
      events.EndObject();
      return;
    case nlohmann::json::value_t::array:
      events.BeginArray();
      for (const nlohmann::json& element : value) WalkJson(element, events);
      events.EndArray();
      return;
    case nlohmann::json::value_t::boolean:
      scalar.kind = Scalar::Kind::Bool;
      scalar.boolean = value.get<bool>();
      break;
    case nlohmann::json::value_t::number_integer:
      scalar.kind = Scalar::Kind::Integer;
      scalar.integer = value.get<std::int64_t>();
      break;
    case nlohmann::json::value_t::number_unsigned:
      scalar.kind = Scalar::Kind::Unsigned;
      scalar.whole = value.get<std::uint64_t>();
      break;
    case nlohmann::json::value_t::number_float:
      scalar.kind = Scalar::Kind::Float;
      scalar.number = value.get<double>();
      break;
    case nlohmann::json::value_t::string: {
      std::string text = value.get<std::string>();
      scalar.kind = Scalar::Kind::String;
      scalar.text = &text;
      // Sent inside this block because scalar.text points at the local copy, which ends with it.
      events.Value(scalar);
      return;
    }
    default:  // null, and the binary values JSON text cannot hold
      break;
  }
  events.Value(scalar);
}

}  // namespace squirmaloo
