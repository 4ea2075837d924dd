/*
 * Checks the end state a document expects and later compares it with the state a run reached.
 * ReadExpect demands the keys, merges the given state over a start-up field and writes it back
 * through StateJson, so the expected side has the output form too. FirstDifference walks both JSON
 * trees together and stops at the first mismatch; it looks at `ended` only when the states agree.
 */
#include "document/expect.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "document/document_error.h"
#include "document/one_line.h"
#include "document/state_fields.h"
#include "document/state_json.h"
#include "playfield/layout.h"

namespace squirmaloo {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// Tests only that the keys are present; their values and any further keys pass here.
void RequireKeys(const json& object, const std::vector<std::string_view>& keys,
                 const std::string& where) {
  if (!object.is_object()) throw DocumentError("expected an object", where);
  for (std::string_view key : keys) {
    if (!object.contains(key)) {
      throw DocumentError("missing key \"" + std::string(key) + "\"", where);
    }
  }
}

// Elements may not lean on the defaults an input state allows: the output form has them all.
void RequireElementKeys(const json& state, const char* name, ShapeKind kind) {
  // operator[] on a const json needs the key to exist, so ReadExpect runs RequireKeys on the state
  // first.
  const json& items = state[name];
  if (!items.is_array()) return;  // MergeState names it
  for (std::size_t i = 0; i < items.size(); ++i) {
    RequireKeys(items[i], ShapeKeys(kind),
                std::string("expect.state.") + name + "[" + std::to_string(i) + "]");
  }
}

// MergeState names its places from "state"; here they lie under "expect".
[[noreturn]] void RethrowUnderExpect(const DocumentError& error) {
  // rfind from position 0 tests only the start of the place: "state.Worm[3]" becomes
  // "expect.state.Worm[3]", and a place that starts otherwise goes on unchanged.
  if (error.where().rfind("state", 0) != 0) throw error;
  throw DocumentError(error.problem(), "expect." + error.where());
}

// A value as the line quotes it: its JSON, cut to an excerpt.
std::string Text(const ordered_json& value) {
  // The replace handler substitutes bytes that are not UTF-8; the default one would throw while a
  // difference is being told.
  return Excerpt(value.dump(-1, ' ', false, json::error_handler_t::replace));
}

// Goes depth first in the key order of `mine`, and each level extends the path, so "state" grows
// to "state.Worm[3].Left". Values of different kinds, such as an array against an object, fall
// through to the plain comparison at the end.
std::optional<std::string> Compare(const ordered_json& mine, const ordered_json& expected,
                                   const std::string& path) {
  if (mine.is_object() && expected.is_object()) {
    for (const auto& item : mine.items()) {
      const auto other = expected.find(item.key());
      if (other == expected.end()) return path + "." + item.key() + ": present != missing";
      if (auto found = Compare(item.value(), *other, path + "." + item.key())) return found;
    }
    return std::nullopt;
  }
  if (mine.is_array() && expected.is_array()) {
    // The shared elements are compared before the lengths: 3 entries against 4 are told as a count
    // only when the first three agree.
    const std::size_t common = std::min(mine.size(), expected.size());
    for (std::size_t i = 0; i < common; ++i) {
      if (auto found = Compare(mine[i], expected[i], path + "[" + std::to_string(i) + "]")) {
        return found;
      }
    }
    if (mine.size() == expected.size()) return std::nullopt;
    return path + ": " + std::to_string(mine.size()) + " entries != " +
           std::to_string(expected.size()) + " entries";
  }
  // Both sides print their numbers from single values, so equal singles are equal here.
  if (mine == expected) return std::nullopt;
  return path + ": " + Text(mine) + " != " + Text(expected);
}

}  // namespace

Expectation ReadExpect(const json& expect) {
  if (!expect.is_object()) throw DocumentError("expected an object", "expect");
  for (const auto& item : expect.items()) {
    if (item.key() != "state" && item.key() != "ended") {
      throw DocumentError("unknown key \"" + Excerpt(item.key()) + "\"", "expect");
    }
  }
  if (!expect.contains("state")) throw DocumentError("missing key \"state\"", "expect");
  if (!expect.contains("ended")) throw DocumentError("missing key \"ended\"", "expect");
  const json& state = expect["state"];
  RequireKeys(state, StateKeys(), "expect.state");
  RequireElementKeys(state, "Worm", ShapeKind::Part);
  RequireElementKeys(state, "Food", ShapeKind::Food);
  // The base to merge into is the same start-up field and window size a ReplayDocument begins
  // with.
  Playfield field = StartUp();
  WindowSize window{OuterWidth(kClientWidth), OuterHeight(kClientHeight)};
  try {
    MergeState(state, field, window);
  } catch (const DocumentError& error) {
    RethrowUnderExpect(error);
  }
  // On another type, get<bool>() below would throw the JSON library's own exception instead of a
  // DocumentError with a place.
  if (!expect["ended"].is_boolean()) throw DocumentError("expected true or false", "expect.ended");
  return Expectation{StateJson(field, window), expect["ended"].get<bool>()};
}

std::optional<std::string> FirstDifference(const ordered_json& state, bool ended,
                                           const Expectation& expected) {
  auto found = Compare(state, expected.state, "state");
  if (!found && ended != expected.ended) {
    found = std::string("ended: ") + (ended ? "true" : "false") +
            " != " + (expected.ended ? "true" : "false");
  }
  if (!found) return std::nullopt;
  return "differs from expect at " + *found;
}

std::string RunToItsEnd(bool expected, std::size_t events) {
  // For 12 events and no `expect` this gives "runs to its end (12 events)".
  return std::string(expected ? "replays to its recorded end (" : "runs to its end (") + std::to_string(events) +
         " events)";
}

}  // namespace squirmaloo
