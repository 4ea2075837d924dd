#include "look/veils.h"

#include <algorithm>
#include <cmath>

#include "look/shrink_to_fit.h"

namespace squirmaloo {

namespace {

int Rounded(double pixels) { return static_cast<int>(std::lround(pixels)); }

}  // namespace

PauseVeilPlaces PlacePauseVeil(TextSize word, TextSize hint, int margin, int width, int height) {
  // The word's top is half its height above the middle, the hint's bottom two words' heights and
  // its own below it: each half of the board holds its share.
  const double fit = std::min({1.0, double(width - 2 * margin) / std::max({word.w, hint.w, 1}),
                               (height / 2.0 - margin) / std::max(word.h / 2.0, 1.0),
                               (height / 2.0 - margin) / std::max(word.h * 2 + hint.h, 1)});
  PauseVeilPlaces made;
  made.shrink = std::max(fit, kLeastShrink);
  const double s = made.shrink;
  const int word_w = Rounded(word.w * s);
  const int word_h = Rounded(word.h * s);
  const int hint_w = Rounded(hint.w * s);
  made.word = {(width - word_w) / 2, (height - word_h) / 2, word_w, word_h};
  made.hint = {(width - hint_w) / 2, height / 2 + Rounded(word.h * 2 * s), hint_w, Rounded(hint.h * s)};
  return made;
}

HelpVeilPlaces PlaceHelpVeil(const std::vector<TextSize>& texts, int gap, int margin, int width, int height) {
  // The whole block: the title, a gap, the lines, a gap, how to go on.
  int block_w = 0;
  int block_h = 2 * gap;
  for (const TextSize& text : texts) {
    block_w = std::max(block_w, text.w);
    block_h += text.h;
  }
  HelpVeilPlaces made;
  made.shrink = ShrinkToFit(width, height, margin, block_w, block_h);
  const double shrink = made.shrink;
  const double left = (width - block_w * shrink) / 2;
  double y = (height - block_h * shrink) / 2;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const TextSize& text = texts[i];
    const bool centred = i == 0 || i + 1 == texts.size();
    if (i == 1 || i + 1 == texts.size()) y += gap * shrink;
    const int w = static_cast<int>(std::lround(text.w * shrink));
    made.places.push_back({centred ? (width - w) / 2 : static_cast<int>(std::lround(left)),
                           static_cast<int>(std::lround(y)), w,
                           static_cast<int>(std::lround(text.h * shrink))});
    y += text.h * shrink;
  }
  return made;
}

}  // namespace squirmaloo
