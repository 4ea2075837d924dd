// The figures of a frame: every food, then every part, placed in pixels, the heads with eyes,
// less those the culler (look/overdraw.h) finds change no pixel.
#pragma once

#include <vector>

#include "look/frame.h"
#include "look/frame_measure.h"
#include "look/frame_view.h"
#include "playfield/playfield.h"

namespace squirmaloo {

std::vector<FrameFigure> ComposeFigures(const Playfield& field, const FrameView& view,
                                        const FrameMeasure& measure);

}  // namespace squirmaloo
