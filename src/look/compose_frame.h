// The one composer of a frame, below every front end: from the playfield, the shown area and what
// lies over the board, everything the front end is to paint (look/frame.h), measured by the front
// end's own font and figures (look/frame_measure.h). A front end composes, then paints.
#pragma once

#include <optional>
#include <string>

#include "look/frame.h"
#include "look/frame_measure.h"
#include "look/frame_view.h"
#include "look/sound_mark.h"
#include "look/veils.h"
#include "look/watch_bar.h"
#include "playfield/playfield.h"

namespace squirmaloo {

// What a frame shows over the playfield, read from the front end's state at every frame.
struct FrameOverlays {
  Veil veil = Veil::kNone;
  SoundMark sound;
  std::optional<std::string> box_text;  // the game-over box's message, once it is up
  const VeilWords& words;               // in the player's language
  std::optional<WatchProgress> watch;   // while a recorded game is watched
  std::optional<PointerAt> pointer;     // where the pointer is, for OK's face
  bool pressed_on_ok = false;           // the pointer's button pressed on OK and held
};

Frame ComposeFrame(const Playfield& field, const FrameView& view, const FrameOverlays& overlays,
                   const FrameMeasure& measure);

}  // namespace squirmaloo
