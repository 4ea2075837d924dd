// One event of a replay document run on a game headless, as the replay driver runs it: a timer's
// handler, a key release, or the window's new outer size. The driver and the watch of a recorded
// game run events through this alone, so they cannot disagree.
#pragma once

#include "document/events.h"
#include "document/replay_document.h"
#include "platform/headless_platform.h"
#include "playfield/playfield.h"

namespace squirmaloo {

// The platform a document's game starts on: its window's size and its random numbers.
HeadlessPlatform PlatformFor(const ReplayDocument& document);

void RunEvent(const ReplayEvent& event, Playfield& field, HeadlessPlatform& platform);

}  // namespace squirmaloo
