#include "desktop/drawing/veil_words.h"

#include "help/help_text.h"

namespace squirmaloo {

const VeilWords& TranslatedVeilWords() {
  static const VeilWords words = [] {
    VeilWords made{Tr(kPausedWord), Tr(kResumeHint), Tr(kHelpTitle), {}, Tr(kHelpDismiss)};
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
