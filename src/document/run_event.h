// One event of a replay document run on a game headless, as the replay driver runs it: a timer's
// handler, a key release, or the window's new outer size. The driver and the watch of a recorded
// game run events through this alone, so they cannot disagree.
#pragma once

#include "document/events.h"
#include "platform/headless_platform.h"
#include "playfield/playfield.h"

namespace squirmaloo {

void RunEvent(const ReplayEvent& event, Playfield& field, HeadlessPlatform& platform);

}  // namespace squirmaloo
