// The edge marks of a frame (look/edge_marks.h): one for every food, then every part, that lies
// wholly beyond the shown area, in its colour made to stand out from the background.
#pragma once

#include <vector>

#include "look/frame.h"
#include "look/frame_view.h"
#include "playfield/playfield.h"

namespace squirmaloo {

std::vector<FrameMark> ComposeMarks(const Playfield& field, const FrameView& view, Color background);

}  // namespace squirmaloo
