// The veils over the board: the pause veil (the word and how to resume), the help veil (its
// title, its lines and how to go on), and a page's own: the one line that asks for its player and
// the offer of a fresh game (a word and how, as the pause veil), each shrunk to fit a small board.
// All dim the playfield and write in white. The colours, sizes and places every front end draws
// them by.
#pragma once

#include <string>
#include <vector>

#include "look/look_rect.h"
#include "look/text_size.h"

namespace squirmaloo {


// The veil's colour (0xRRGGBB) and how dense it is over the paused game and under the help,
// denser there since small words must read over a busy board; the words' colour.
inline constexpr unsigned kVeilColour = 0x141414;
inline constexpr int kPauseVeilAlpha = 140;
inline constexpr int kHelpVeilAlpha = 215;
inline constexpr unsigned kVeilInk = 0xFFFFFF;

// The words' sizes in points at 72 dpi (pixels at 96 dpi in the counters' scale).
inline constexpr int kPausedWordSize = 28;
inline constexpr int kResumeHintSize = 13;
inline constexpr int kHelpTitleSize = 18;
inline constexpr int kHelpLineSize = 11;
inline constexpr int kToPlaySize = 20;

// The veils' words in the player's language, as the front end gives them.
struct VeilWords {
  std::string paused;  // the pause veil's word
  std::string resume;  // under it, how to resume
  std::string help_title;
  std::vector<std::string> help_lines;  // an empty one is a gap
  std::string help_dismiss;  // how to go on
  // A page's, which a window leaves empty: waiting for its player, and after its game.
  std::string click_to_play{};    // "Click or tap to play"
  std::string key_to_play{};      // focused by the keyboard: "Press a key to play"
  std::string play_again{};       // the word
  std::string play_again_hint{};  // under it, how
  // Told to a screen reader besides: the title's word while the game is over, and the final
  // counters after the box's message, %1 the parts', %2 the worms', %3 the food's number.
  std::string game_over{};
  std::string counters_said{};
};

// The word in the middle of a width x height board, the hint well below it so the word stands
// alone: the word's place, then the hint's. Both shrunk by `shrink`, as the help is, to keep
// `margin` pixels free around them on a small board.
struct PauseVeilPlaces {
  LookRect word;
  LookRect hint;
  double shrink = 1;
};
PauseVeilPlaces PlacePauseVeil(TextSize word, TextSize hint, int margin, int width, int height);

// The help's texts (the title, its lines, how to go on) placed as one block in the middle: the
// title and how to go on centred, the lines each starting at the block's left, with `gap` pixels
// after the title and before the last. Shrunk by `shrink` to keep `margin` pixels free around it.
struct HelpVeilPlaces {
  double shrink = 1;
  std::vector<LookRect> places;  // one for each text, in order
};
HelpVeilPlaces PlaceHelpVeil(const std::vector<TextSize>& texts, int gap, int margin, int width, int height);

}  // namespace squirmaloo
