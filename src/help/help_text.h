// The help veil's words, line by line, in English: plain data with no platform in it, so every
// front end draws the same help (each in its own way, each translating the lines as it does its
// other words). An empty line is a gap.
#pragma once

#include <array>

namespace squirmaloo {

inline constexpr const char* kHelpTitle = "How to play";

// What a tap does in a browser: the page on a touch screen says it its own way instead.
inline constexpr const char* kHelpBrowserTap = "In a browser, a tap on the left or right half turns too.";

// How to watch a recorded game again: the page, which has no command line, says its button.
inline constexpr const char* kHelpWatch = "squirmaloo --watch FILE shows a recorded game again.";

inline constexpr std::array<const char*, 12> kHelpLines = {
    "Release Left or Right to turn every worm's head that way.",
    "P or Pause pauses, M mutes, - and + set the volume,",
    "F11 or Alt+Return goes fullscreen and back, Ctrl+Q quits.",
    kHelpBrowserTap,
    "",
    "Red food makes the worm that eats it one part longer.",
    "Uneaten food turns magenta: rotten, and deadly to touch.",
    "A head running into a worm bites it in two: the bitten end",
    "becomes a new worm and heads off the other way.",
    "Bottom left: the highest part, worm and food numbers.",
    "Edge marks: worms and food in the hidden strip beyond.",
    kHelpWatch,
};

inline constexpr const char* kHelpDismiss = "F1 or ? to play";

// The first line when the player has chosen the keys that steer: each %s is a key's name, the
// left turn's first.
inline constexpr const char* kChosenKeysLine = "Release %s or %s to turn every worm's head left or right.";

}  // namespace squirmaloo
