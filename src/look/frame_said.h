// What a frame says to a screen reader, and the word the page's title leads with: the veil's
// words in the order they are drawn, or the game-over box's message with the final counters.
// Nothing while the game plays, so a reader is told only when something comes up.
#pragma once

#include "look/frame.h"
#include "look/veils.h"

namespace squirmaloo {

FrameSaid ComposeSaid(const Frame& frame, const VeilWords& words);

}  // namespace squirmaloo
