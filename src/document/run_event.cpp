#include "document/run_event.h"

#include "form_events.h"

namespace squirmaloo {

void RunEvent(const ReplayEvent& event, Playfield& field, HeadlessPlatform& platform) {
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

}  // namespace squirmaloo
