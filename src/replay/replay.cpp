#include "replay/replay.h"

#include <cmath>
#include <vector>

#include "form_events.h"
#include "platform/headless_platform.h"
#include "playfield/layout.h"
#include "replay/events.h"
#include "replay/replay_error.h"
#include "replay/state_json.h"

namespace squirmaloo {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

struct Document {
  Playfield field = StartUp();
  WindowSize window{OuterWidth(kClientWidth), OuterHeight(kClientHeight)};
  std::vector<float> random;
  std::vector<ReplayEvent> events;
};

json ParseJson(const std::string& text) {
  try {
    return json::parse(text);
  } catch (const json::parse_error& error) {
    throw ReplayError("not JSON", "byte " + std::to_string(error.byte));
  } catch (const json::out_of_range&) {
    throw ReplayError("a number beyond double precision", "document");
  }
}

Document ReadDocument(const std::string& text) {
  const json input = ParseJson(text);
  if (!input.is_object()) throw ReplayError("expected an object", "document");
  for (const auto& item : input.items()) {
    if (item.key() != "state" && item.key() != "random" && item.key() != "events") {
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

ordered_json Replay(const std::string& document_text) {
  Document document = ReadDocument(document_text);
  HeadlessPlatform platform;
  platform.width = document.window.width;
  platform.height = document.window.height;
  platform.supplied_random.assign(document.random.begin(), document.random.end());

  std::size_t events_run = 0;
  for (const ReplayEvent& event : document.events) {
    if (platform.ended) break;
    Run(event, document.field, platform);
    ++events_run;
  }

  ordered_json output;
  output["state"] = StateJson(document.field, {platform.width, platform.height});
  output["sounds"] = platform.sounds;
  output["messages"] = platform.messages;
  output["ended"] = platform.ended;
  output["events"] = events_run;
  output["draws"] = platform.draws;
  return output;
}

}  // namespace squirmaloo
