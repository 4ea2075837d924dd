// The replay driver's work: a document in, the game's handlers run headless, a result out.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "document/expect.h"
#include "platform/headless_platform.h"
#include "playfield/playfield.h"

namespace squirmaloo {

struct ReplayRun {
  Playfield field;
  HeadlessPlatform platform;
  std::size_t events_run = 0;
  std::optional<Expectation> expect;  // the document's, to compare the end with
};

// Checks the whole document and runs its events. Throws DocumentError on bad input, before any
// event has run.
ReplayRun Replay(std::string_view document_text);

}  // namespace squirmaloo
