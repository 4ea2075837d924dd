// A game as it is played, kept as a replay document: the events in the order they ran, and at
// the end the state they led to. The desktop game fills one while the player plays (--record);
// the replay driver then runs the same events and must reach the same state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "document/state_json.h"
#include "playfield/layout.h"
#include "playfield/playfield.h"

namespace squirmaloo {

struct RecordedGame {
  // Only for a game that did not begin from the start-up state (a test's crafted start); the
  // real game always begins there, so its documents have no start state.
  std::optional<nlohmann::ordered_json> start_state;
  // The events so far, already in their document form: one quoted string per line.
  std::string events_text;
  std::size_t event_count = 0;
  // The outer size the logic last saw; a replay starts from the start-up size.
  WindowSize window{OuterWidth(kClientWidth), OuterHeight(kClientHeight)};
};

// A record of a game beginning from `field`, with the start-up window size.
RecordedGame BeginRecording(const Playfield& field);

// One Timer event of kTimers[index], as "tick", "food", "shake" or "boom".
void RecordTimer(RecordedGame& game, std::size_t index);
// One key release that reached the game, with its shift state.
void RecordKeyUp(RecordedGame& game, std::int16_t key_code, std::int16_t shift);
// The window's outer size (twips) as the logic now sees it; a "resize" only when it changed.
void RecordWindowSize(RecordedGame& game, WindowSize size);

// The whole document: no random values, the start state only where the game began elsewhere,
// the events, and `expect` holding `field` with the recorded window size and `ended`.
std::string RecordedDocument(const RecordedGame& game, const Playfield& field, bool ended);

}  // namespace squirmaloo
