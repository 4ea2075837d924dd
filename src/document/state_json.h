// The playfield as the replay document writes it: read (merged over a start-up state, checked
// whole and consistent) and written back.
#pragma once

#include <nlohmann/json.hpp>

#include "document/state_fields.h"
#include "playfield/playfield.h"

namespace squirmaloo {

// Replaces the keys that `state` gives; throws DocumentError when the result is not a valid state.
void MergeState(const nlohmann::json& state, Playfield& field, WindowSize& window);

nlohmann::ordered_json StateJson(const Playfield& field, WindowSize window);

// A single-precision value as the shortest decimal that reads back as the same value.
nlohmann::ordered_json SingleJson(float value);

}  // namespace squirmaloo
