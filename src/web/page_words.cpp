/*
 * Builds two complete sets of veil words, one for keys and one for touch, and lends out the
 * matching one by reference.
 */
#include "web/page_words.h"

#include "help/help_text.h"

namespace squirmaloo {

namespace {

// On a touch-first device the help's first line and its last say tap.
constexpr const char* kHelpTapLine = "Tap left / right to turn every worm's head that way.";
constexpr const char* kHelpTapDismiss = "Tap to play";
constexpr const char* kHelpPageWatch = "Watch, in the bar, shows a recorded game again.";

VeilWords Words(bool touch) {
  VeilWords made;
  made.paused = "Paused";
  made.resume = touch ? "tap to resume" : "press P to resume";
  made.help_title = kHelpTitle;
  // Keeps the order of kHelpLines, since touch later overwrites whichever line ends up first: the
  // steering line must stay at the front, and at least one line must remain.
  for (const char* line : kHelpLines) {
    if (line == kHelpWatch) {
      made.help_lines.emplace_back(kHelpPageWatch);
    } else if (!touch || line != kHelpBrowserTap) {
      // With touch, kHelpBrowserTap is dropped, so that list is shorter.
      made.help_lines.emplace_back(line);
    }
  }
  // Its first line says how to steer.
  if (touch) made.help_lines.front() = kHelpTapLine;
  made.help_dismiss = touch ? kHelpTapDismiss : kHelpDismiss;
  made.click_to_play = "Click or tap to play";
  made.key_to_play = "Press a key to play";
  made.play_again = "Play again";
  made.play_again_hint = touch ? "tap to play again" : "Return, Space or a click";
  made.game_over = "Game over";
  made.counters_said = "The highest part number %1, worm number %2, food number %3.";
  return made;
}

}  // namespace

const VeilWords& PageVeilWords(bool touch) {
  // Both sets are made on the first call, whichever is asked for, and then stay unchanged.
  static const VeilWords by_key = Words(false);
  static const VeilWords by_tap = Words(true);
  return touch ? by_tap : by_key;
}

}  // namespace squirmaloo
