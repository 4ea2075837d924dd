/*
 * Reads a whole replay document, sets up a headless run from its playfield, window and random
 * numbers, then dispatches its events in order. The handlers change the field and platform inside
 * the run that is returned, so these hold the end state.
 */
#include "replay/replay.h"

#include <utility>

#include "document/events.h"
#include "document/replay_document.h"
#include "form_events.h"
#include "platform/headless_platform.h"

namespace squirmaloo {

namespace {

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
  ReplayDocument document = ReadReplayDocument(document_text);
  ReplayRun run{std::move(document.field), HeadlessPlatform(), 0, std::move(document.expect)};
  run.platform.width = document.window.width;
  run.platform.height = document.window.height;
  run.platform.supplied_random.assign(document.random.begin(), document.random.end());
  for (const ReplayEvent& event : document.events) {
    // Tested before each event, so the one that ends the game is still counted: if the third of
    // five does, events_run is 3.
    if (run.platform.ended) break;
    Run(event, run.field, run.platform);
    ++run.events_run;
  }
  return run;
}

}  // namespace squirmaloo
