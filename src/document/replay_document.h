// A whole replay document read and checked: the start state merged over start-up, the random
// values, the events and the `expect` a recorded game ended with.
#pragma once

#include <cstddef>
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

// The longest input taken, 256 MiB: far above the largest document at the limits (about 11 MB).
// Longer input is bad input, and so is input holding a NUL: a reader may stop at the first byte
// that makes it so (one past the longest, or the NUL), and ReadReplayDocument says why as it
// would of the whole.
inline constexpr std::size_t kLongestDocument = 256u * 1024 * 1024;

// Throws DocumentError naming the first place where the text is no valid document.
ReplayDocument ReadReplayDocument(std::string_view text);

}  // namespace squirmaloo
