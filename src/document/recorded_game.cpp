#include "document/recorded_game.h"

#include <nlohmann/json.hpp>

#include "form_events.h"
#include "playfield/layout.h"

namespace squirmaloo {

namespace {

// Event texts are plain words and numbers, so quoting them needs no escapes.
void Append(RecordedGame& game, const std::string& event) {
  if (game.event_count > 0) game.events_text += ",\n";
  game.events_text += "    \"" + event + "\"";
  ++game.event_count;
}

std::string SizeText(float value) { return SingleJson(value).dump(); }

// A member's value, indented one level as the member it is. Tags are free text: a byte that
// is not UTF-8 must not make the document unwritable.
std::string Member(const nlohmann::ordered_json& value) {
  const std::string text = value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string indented;
  for (char c : text) {
    indented += c;
    if (c == '\n') indented += "  ";
  }
  return indented;
}

}  // namespace

RecordedGame BeginRecording(const Playfield& field) {
  RecordedGame game;
  nlohmann::ordered_json start = StateJson(field, game.window);
  if (start != StateJson(StartUp(), game.window)) game.start_state = std::move(start);
  return game;
}

void RecordTimer(RecordedGame& game, std::size_t index) {
  Append(game, kTimers[index].event_name);
}

void RecordKeyUp(RecordedGame& game, std::int16_t key_code, std::int16_t shift) {
  Append(game, "keyup " + std::to_string(key_code) + " " + std::to_string(shift));
}

void RecordWindowSize(RecordedGame& game, WindowSize size) {
  if (size.width == game.window.width && size.height == game.window.height) return;
  game.window = size;
  Append(game, "resize " + SizeText(size.width) + " " + SizeText(size.height));
}

std::string RecordedDocument(const RecordedGame& game, const Playfield& field, bool ended) {
  nlohmann::ordered_json expect;
  expect["state"] = StateJson(field, game.window);
  expect["ended"] = ended;
  std::string document = "{\n";
  if (game.start_state) document += "  \"state\": " + Member(*game.start_state) + ",\n";
  document += "  \"events\": [";
  if (game.event_count > 0) document += "\n" + game.events_text + "\n  ";
  document += "],\n  \"expect\": " + Member(expect) + "\n}\n";
  return document;
}

}  // namespace squirmaloo
