#include "web/page_words.h"

#include "help/help_text.h"

namespace squirmaloo {

const VeilWords& PageVeilWords() {
  static const VeilWords words = [] {
    VeilWords made{"Paused", "press P to resume", kHelpTitle, {}, kHelpDismiss};
    for (const char* line : kHelpLines) made.help_lines.emplace_back(line);
    return made;
  }();
  return words;
}

}  // namespace squirmaloo
