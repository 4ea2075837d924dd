// A whole replay document read and checked: the start state merged over start-up, the random
// values, the events and the `expect` a recorded game ended with.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "document/events.h"
#include "document/expect.h"
#include "document/state_json.h"
#include "playfield/layout.h"
#include "playfield/playfield.h"

namespace squirmaloo {

struct ReplayDocument {
  Playfield field = StartUp();
  WindowSize window{OuterWidth(kClientWidth), OuterHeight(kClientHeight)};
  std::vector<float> random;
  std::vector<ReplayEvent> events;
  std::optional<Expectation> expect;
};

// Throws DocumentError naming the first place where the text is no valid document.
ReplayDocument ReadReplayDocument(std::string_view text);

}  // namespace squirmaloo
