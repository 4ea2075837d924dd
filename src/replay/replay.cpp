/*
 * Runs a document's events in order on one playfield and platform.
 */
#include "replay/replay.h"

#include <utility>

#include "document/replay_document.h"
#include "document/run_event.h"
#include "platform/headless_platform.h"

namespace squirmaloo {

ReplayRun Replay(std::string_view document_text) {
  ReplayDocument document = ReadReplayDocument(document_text);
  // Braces initialise left to right, so PlatformFor sees document.field already moved from.
  ReplayRun run{std::move(document.field), PlatformFor(document), 0, std::move(document.expect)};
  for (const ReplayEvent& event : document.events) {
    // Tested before each event, so the one that ends the game still counts.
    if (run.platform.ended) break;
    RunEvent(event, run.field, run.platform);
    ++run.events_run;
  }
  return run;
}

}  // namespace squirmaloo
