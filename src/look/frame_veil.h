// The veil of a frame, if any: the pause veil's word and how to resume, the help's title, lines
// and how to go on, or a page's line asking for its player or its offer of a fresh game,
// measured in the front end's font and placed by look/veils.h.
#pragma once

#include "look/frame.h"
#include "look/frame_measure.h"
#include "look/frame_view.h"
#include "look/veils.h"

namespace squirmaloo {

FrameVeil ComposeVeil(Veil veil, const VeilWords& words, const FrameView& view, const FrameMeasure& measure);

}  // namespace squirmaloo
