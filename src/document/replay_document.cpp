#include "document/replay_document.h"

#include <string>

#include "document/document_error.h"
#include "document/one_line.h"
#include "document/state_json.h"

namespace squirmaloo {

using nlohmann::json;

namespace {

// A replay document nests a few levels at most; the parser holds every open level and its
// callers recurse on them, so a deep one took memory and time far beyond its size.
constexpr int kDeepestNesting = 64;

// The byte (from 1) that opens the first level past the deepest, or 0. Brackets inside strings
// are not counted; in text that is not JSON the count may be off, which the parse then tells.
std::size_t FirstTooDeep(std::string_view text) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kDeepestNesting) return i + 1;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return 0;
}

json ParseJson(std::string_view text) {
  // The parser takes a NUL for the end of the input and would never look at what follows it.
  // Only the bytes up to one past the longest are judged, as a reader that stops there has them.
  const std::string_view judged = text.substr(0, kLongestDocument + 1);
  if (const std::size_t nul = judged.find('\0'); nul != std::string_view::npos) {
    throw DocumentError("a NUL byte", "byte " + std::to_string(nul + 1));
  }
  if (text.size() > kLongestDocument) {
    throw DocumentError("longer than " + std::to_string(kLongestDocument) + " bytes",
                        "byte " + std::to_string(kLongestDocument + 1));
  }
  // Only what comes before the level too deep is parsed: a fault there is told first, as the
  // parse of the whole would; else it ends short exactly at that byte.
  const std::size_t too_deep = FirstTooDeep(text);
  try {
    if (too_deep == 0) return json::parse(text);
    const json unfinished = json::parse(text.substr(0, too_deep - 1));  // throws: it ends short
  } catch (const json::parse_error& error) {
    if (too_deep == 0 || error.byte < too_deep) throw DocumentError("not JSON", "byte " + std::to_string(error.byte));
  } catch (const json::out_of_range&) {
    throw DocumentError("a number beyond double precision", "document");
  }
  throw DocumentError("nested deeper than " + std::to_string(kDeepestNesting) + " levels",
                      "byte " + std::to_string(too_deep));
}

}  // namespace

ReplayDocument ReadReplayDocument(std::string_view text) {
  const json input = ParseJson(text);
  if (!input.is_object()) throw DocumentError("expected an object", "document");
  for (const auto& item : input.items()) {
    if (item.key() != "state" && item.key() != "random" && item.key() != "events" &&
        item.key() != "expect") {
      throw DocumentError("unknown key \"" + Excerpt(item.key()) + "\"", "document");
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
