// The game-over box of a frame: its message's lines and the button's label measured in the front
// end's font, laid out by look/box_layout.h.
#pragma once

#include <string>

#include "look/frame.h"
#include "look/frame_measure.h"
#include "look/frame_view.h"

namespace squirmaloo {

FrameBox ComposeBox(const std::string& text, const FrameView& view, const FrameMeasure& measure);

}  // namespace squirmaloo
