// The game-over box of a frame: its message's lines and the button's label measured in the front
// end's font, laid out by look/box_layout.h, OK's face as the pointer leaves it.
#pragma once

#include <optional>
#include <string>

#include "look/frame.h"
#include "look/frame_measure.h"
#include "look/frame_view.h"

namespace squirmaloo {

// OK's face as `pointer` and `pressed_on_ok` leave it.
FrameBox ComposeBox(const std::string& text, const FrameView& view, const FrameMeasure& measure,
                    const std::optional<PointerAt>& pointer = std::nullopt, bool pressed_on_ok = false);

}  // namespace squirmaloo
