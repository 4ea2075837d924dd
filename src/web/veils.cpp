/*
 * Each veil is painted in one order: the dimming fill, the texts measured at their scaled sizes,
 * the places worked out from those measurements, then the writing. The fill must come first, or it
 * would cover the words. Nothing is kept between calls, so every draw measures again.
 */
#include "web/veils.h"

#include <cmath>
#include <string>
#include <vector>

#include "help/help_text.h"
#include "look/veils.h"
#include "web/page_calls.h"

namespace squirmaloo {

namespace {

struct Text {
  std::string text;
  double pixels;
  VeilText size;
};

Text Measure(const char* text, double pixels) {
  // An empty text gets width 0 without asking the page, yet keeps the height of its font size.
  return {text, pixels, {*text != '\0' ? page_text_width(text, pixels) : 0, page_text_height(pixels)}};
}

void FillVeil(int width, int height, int alpha) {
  page_rect(0, 0, width, height, static_cast<int>(kVeilColour), alpha);
}

}  // namespace

void DrawPauseVeil(int width, int height, double factor) {
  FillVeil(width, height, kPauseVeilAlpha);
  const Text word = Measure("Paused", kPausedWordSize * factor);
  const Text hint = Measure("press P to resume", kResumeHintSize * factor);
  const PauseVeilPlaces places = PlacePauseVeil(word.size, hint.size, width, height);
  page_text(word.text.c_str(), places.word.x, places.word.y, word.pixels, static_cast<int>(kVeilInk));
  page_text(hint.text.c_str(), places.hint.x, places.hint.y, hint.pixels, static_cast<int>(kVeilInk));
}

void DrawHelpVeil(int width, int height, double factor) {
  FillVeil(width, height, kHelpVeilAlpha);
  std::vector<Text> texts{Measure(kHelpTitle, kHelpTitleSize * factor)};
  for (const char* line : kHelpLines) texts.push_back(Measure(line, kHelpLineSize * factor));
  texts.push_back(Measure(kHelpDismiss, kHelpLineSize * factor));
  std::vector<VeilText> sizes;
  for (const Text& text : texts) sizes.push_back(text.size);
  // Places are matched to texts by index, so sizes must hold an entry for every text, empty ones
  // included.
  const HelpVeilPlaces placed =
      PlaceHelpVeil(sizes, static_cast<int>(std::lround(kHelpLineSize * factor)),
                    static_cast<int>(std::lround(kHelpMargin * factor)), width, height);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].text.empty()) continue;
    // Texts were measured unshrunk, so the shrink is applied here: at 0.5, a 20-pixel text is
    // written at 10.
    page_text(texts[i].text.c_str(), placed.places[i].x, placed.places[i].y,
              texts[i].pixels * placed.shrink, static_cast<int>(kVeilInk));
  }
}

}  // namespace squirmaloo
