/*
 * Builds the headless platform a document's game starts on, then applies events one at a time to
 * that platform and the playfield.
 */
#include "document/run_event.h"

#include "form_events.h"

namespace squirmaloo {

HeadlessPlatform PlatformFor(const ReplayDocument& document) {
  HeadlessPlatform platform;
  platform.width = document.window.width;
  platform.height = document.window.height;
  platform.supplied_random.assign(document.random.begin(), document.random.end());
  return platform;
}

void RunEvent(const ReplayEvent& event, Playfield& field, HeadlessPlatform& platform) {
  switch (event.kind) {
    case ReplayEvent::Kind::Timer:
      FireTimer(event.timer, field, platform);
      break;
    case ReplayEvent::Kind::KeyUp:
      FireKeyUp(field, event.key_code, event.shift);
      break;
    case ReplayEvent::Kind::Resize:
      // The playfield is not touched here; later timer events are handed the platform with its new
      // size.
      platform.width = event.width;
      platform.height = event.height;
      break;
  }
}

}  // namespace squirmaloo
