// A frame as data: everything a front end paints, in the order it paints it, in the shown area's
// pixels. The composer (look/compose_frame.h) makes it from the playfield; each front end only
// paints it, its own way, and hit-tests the game-over box where the frame says it is.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "look/box_layout.h"
#include "look/edge_marks.h"
#include "look/figure_look.h"
#include "look/look_rect.h"
#include "look/sound_mark.h"

namespace squirmaloo {

// The board's colour and the counters' (0xRRGGBB), the counters' size in points.
inline constexpr Color kBackground = 0xECE9D8;
inline constexpr Color kCounterInk = 0x282828;
inline constexpr int kCounterPoints = 10;

// One figure that shows: food or a part.
struct FrameFigure {
  LookRect place;  // its own size
  Figure figure = Figure::RoundedSquare;
  Color fill = 0;
  Color border = 0;
  int line = 1;  // the outline's width
  Gaze gaze = Gaze::kNone;
  // What of it shows, in its own pixels: a front end that copies figures may copy only this; one
  // that draws the whole figure changes no other pixel.
  LookRect shown;
};

FigureLook LookOf(const FrameFigure& figure);

// A line of text: sizes in points are pixels at 96 dpi, drawn at the screen's scale in the front
// end's sans-serif font, the line's top left at the place's.
struct FrameText {
  std::string text;  // UTF-8; an empty one draws nothing
  int points = 0;
  LookRect place;  // as the font measures the text, or shrunk under the help
  Color colour = 0;
};

// The mark of a shape beyond the edge, opaque.
struct FrameMark {
  MarkRect place;
  Color colour = 0;
};

// A page's own veils besides: waiting for its player's click, tap or key (the words say a key
// when it was focused by the keyboard), and after its game, offering a fresh one.
enum class Veil { kNone, kPause, kHelp, kClickToPlay, kKeyToPlay, kPlayAgain };

// The whole shown area dimmed, the words over it.
struct FrameVeil {
  Veil veil = Veil::kNone;
  Color colour = 0;
  int alpha = 0;  // of 255
  std::vector<FrameText> words;  // in the order look/veils.h places them
  // Shrunk to fit a small board: the words are drawn this much smaller than their points say,
  // into their places.
  double shrink = 1;
};

struct FrameBox {
  BoxLayout layout;
  Color button_face = kBoxButtonFace;  // OK's, as the pointer leaves it
  std::vector<FrameText> lines;  // one for each of the layout's
  FrameText label;               // the button's
  std::string text;              // the whole message
};

// The progress bar of a watched game along the bottom edge: the track, the part done over it, and
// for a moment after a change, the speed written above it.
struct FrameWatchBar {
  LookRect track;
  LookRect done;
  Color track_colour = 0;
  Color done_colour = 0;
  int alpha = 255;
  FrameText speed;  // empty when not shown
};

// What the frame says to a screen reader, and the word the title leads with; empty for none.
struct FrameSaid {
  std::string title;
  std::string text;  // a line for each of the words drawn
  bool operator==(const FrameSaid&) const = default;
};

struct Frame {
  int width = 0;  // the shown area, pixels
  int height = 0;
  Color background = kBackground;
  std::vector<FrameFigure> figures;  // food below parts, each part in the playfield's order
  std::array<FrameText, 3> counters;  // food, worms, parts
  std::vector<FrameMark> marks;
  FrameVeil veil;
  std::optional<SoundMarkShapes> sound;
  std::optional<FrameWatchBar> watch;  // while a recorded game is watched
  std::optional<FrameBox> box;  // over everything, once the game is over
  FrameSaid said;
};

}  // namespace squirmaloo
