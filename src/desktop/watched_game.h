// `--watch FILE`: the recorded game to watch, read and checked whole before any window opens. A
// file that cannot be read, or is no valid replay document, is one line in `err` in the replay
// driver's words, and nothing to watch.
#pragma once

#include <optional>
#include <string>

#include "document/replay_document.h"

namespace squirmaloo {

// `path` "-" reads standard input.
std::optional<ReplayDocument> ReadWatchedGame(const std::string& path, std::string& err);

}  // namespace squirmaloo
