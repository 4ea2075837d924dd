#include "desktop/drawing/veil_words.h"

#include "help/help_text.h"

namespace squirmaloo {

const VeilWords& TranslatedVeilWords() {
  static const VeilWords words = [] {
    // A window never waits for its player nor plays again: none of a page's own words.
    VeilWords made;
    made.paused = Tr(kPausedWord);
    made.resume = Tr(kResumeHint);
    made.help_title = Tr(kHelpTitle);
    made.help_dismiss = Tr(kHelpDismiss);
    for (const char* line : kHelpLines) made.help_lines.emplace_back(Tr(line));
    return made;
  }();
  return words;
}

VeilWords TranslatedVeilWords(const SteeringKeys& keys) {
  VeilWords words = TranslatedVeilWords();
  if (keys.chosen()) {
    words.help_lines[0] = WithKeyNames(Tr(kChosenKeysLine), keys);
  }
  return words;
}

}  // namespace squirmaloo
