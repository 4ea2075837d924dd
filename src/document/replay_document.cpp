#include "document/replay_document.h"

#include <string>

#include "document/document_error.h"
#include "document/state_json.h"

namespace squirmaloo {

using nlohmann::json;

namespace {

json ParseJson(std::string_view text) {
  // The parser takes a NUL for the end of the input and would never look at what follows it.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    throw DocumentError("a NUL byte", "byte " + std::to_string(nul + 1));
  }
  try {
    return json::parse(text);
  } catch (const json::parse_error& error) {
    throw DocumentError("not JSON", "byte " + std::to_string(error.byte));
  } catch (const json::out_of_range&) {
    throw DocumentError("a number beyond double precision", "document");
  }
}

}  // namespace

ReplayDocument ReadReplayDocument(std::string_view text) {
  const json input = ParseJson(text);
  if (!input.is_object()) throw DocumentError("expected an object", "document");
  for (const auto& item : input.items()) {
    if (item.key() != "state" && item.key() != "random" && item.key() != "events" &&
        item.key() != "expect") {
      throw DocumentError("unknown key \"" + item.key() + "\"", "document");
    }
  }
  ReplayDocument document;
  if (input.contains("state")) MergeState(input["state"], document.field, document.window);
  if (input.contains("random")) {
    const json& values = input["random"];
    if (!values.is_array()) throw DocumentError("expected an array", "random");
    for (std::size_t i = 0; i < values.size(); ++i) {
      const std::string where = "random[" + std::to_string(i) + "]";
      const float value = ReadSingle(values[i], where);
      if (!(value >= 0 && value < 1)) throw DocumentError("random value not in [0, 1)", where);
      document.random.push_back(value);
    }
  }
  if (!input.contains("events")) throw DocumentError("missing key \"events\"", "document");
  const json& events = input["events"];
  if (!events.is_array()) throw DocumentError("expected an array", "events");
  for (std::size_t i = 0; i < events.size(); ++i) {
    const std::string where = "events[" + std::to_string(i) + "]";
    if (!events[i].is_string()) throw DocumentError("expected a string", where);
    document.events.push_back(ParseEvent(events[i].get<std::string>(), where));
  }
  if (input.contains("expect")) document.expect = ReadExpect(input["expect"]);
  return document;
}

}  // namespace squirmaloo
