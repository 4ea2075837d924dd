#include "replay/replay.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "form_events.h"
#include "platform/headless_platform.h"
#include "playfield/layout.h"
#include "replay/events.h"
#include "replay/expect.h"
#include "replay/replay_error.h"
#include "replay/state_json.h"

namespace squirmaloo {

using nlohmann::json;

namespace {

struct Document {
  Playfield field = StartUp();
  WindowSize window{OuterWidth(kClientWidth), OuterHeight(kClientHeight)};
  std::vector<float> random;
  std::vector<ReplayEvent> events;
  std::optional<Expectation> expect;
};

json ParseJson(std::string_view text) {
  // The parser takes a NUL for the end of the input and would never look at what follows it.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    throw ReplayError("a NUL byte", "byte " + std::to_string(nul + 1));
  }
  try {
    return json::parse(text);
  } catch (const json::parse_error& error) {
    throw ReplayError("not JSON", "byte " + std::to_string(error.byte));
  } catch (const json::out_of_range&) {
    throw ReplayError("a number beyond double precision", "document");
  }
}

Document ReadDocument(std::string_view text) {
  const json input = ParseJson(text);
  if (!input.is_object()) throw ReplayError("expected an object", "document");
  for (const auto& item : input.items()) {
    if (item.key() != "state" && item.key() != "random" && item.key() != "events" &&
        item.key() != "expect") {
      throw ReplayError("unknown key \"" + item.key() + "\"", "document");
    }
  }
  Document document;
  if (input.contains("state")) MergeState(input["state"], document.field, document.window);
  if (input.contains("random")) {
    const json& values = input["random"];
    if (!values.is_array()) throw ReplayError("expected an array", "random");
    for (std::size_t i = 0; i < values.size(); ++i) {
      const std::string where = "random[" + std::to_string(i) + "]";
      const float value = ReadSingle(values[i], where);
      if (!(value >= 0 && value < 1)) throw ReplayError("random value not in [0, 1)", where);
      document.random.push_back(value);
    }
  }
  if (!input.contains("events")) throw ReplayError("missing key \"events\"", "document");
  const json& events = input["events"];
  if (!events.is_array()) throw ReplayError("expected an array", "events");
  for (std::size_t i = 0; i < events.size(); ++i) {
    const std::string where = "events[" + std::to_string(i) + "]";
    if (!events[i].is_string()) throw ReplayError("expected a string", where);
    document.events.push_back(ParseEvent(events[i].get<std::string>(), where));
  }
  if (input.contains("expect")) document.expect = ReadExpect(input["expect"]);
  return document;
}

void Run(const ReplayEvent& event, Playfield& field, HeadlessPlatform& platform) {
  switch (event.kind) {
    case ReplayEvent::Kind::Timer:
      FireTimer(event.timer, field, platform);
      break;
    case ReplayEvent::Kind::KeyUp:
      FireKeyUp(field, event.key_code, event.shift);
      break;
    case ReplayEvent::Kind::Resize:
      platform.width = event.width;
      platform.height = event.height;
      break;
  }
}

}  // namespace

ReplayRun Replay(std::string_view document_text) {
  Document document = ReadDocument(document_text);
  ReplayRun run{std::move(document.field), HeadlessPlatform(), 0, std::move(document.expect)};
  run.platform.width = document.window.width;
  run.platform.height = document.window.height;
  run.platform.supplied_random.assign(document.random.begin(), document.random.end());
  for (const ReplayEvent& event : document.events) {
    if (run.platform.ended) break;
    Run(event, run.field, run.platform);
    ++run.events_run;
  }
  return run;
}

}  // namespace squirmaloo
