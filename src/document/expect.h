// A document's `expect`: the state and `ended` a recorded game finished with, checked like the
// rest of the document before any event runs, and compared with the driver's own end.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace squirmaloo {

struct Expectation {
  nlohmann::ordered_json state;  // in the output form, so it compares field by field
  bool ended = false;
};

// Throws DocumentError at "expect..." unless `expect` holds a whole, consistent state and `ended`.
Expectation ReadExpect(const nlohmann::json& expect);

// The first field, in the output order, where the driver's end differs from the expectation:
// "differs from expect at state.Worm[3].Left: 1200 != 1215". Nothing when they agree.
std::optional<std::string> FirstDifference(const nlohmann::ordered_json& state, bool ended,
                                           const Expectation& expected);

// What a run of `events` events that ended as expected says of itself: it replays to its
// recorded end, or with no `expect` it runs to its end.
std::string RunToItsEnd(bool expected, std::size_t events);

}  // namespace squirmaloo
