#include "look/veils.h"

#include <algorithm>
#include <cmath>

namespace squirmaloo {

PauseVeilPlaces PlacePauseVeil(TextSize word, TextSize hint, int width, int height) {
  return {{(width - word.w) / 2, (height - word.h) / 2, word.w, word.h},
          {(width - hint.w) / 2, height / 2 + word.h * 2, hint.w, hint.h}};
}

HelpVeilPlaces PlaceHelpVeil(const std::vector<TextSize>& texts, int gap, int margin, int width, int height) {
  // The whole block: the title, a gap, the lines, a gap, how to go on.
  int block_w = 0;
  int block_h = 2 * gap;
  for (const TextSize& text : texts) {
    block_w = std::max(block_w, text.w);
    block_h += text.h;
  }
  const double fit = std::min({1.0, double(width - 2 * margin) / std::max(block_w, 1),
                               double(height - 2 * margin) / std::max(block_h, 1)});
  HelpVeilPlaces made;
  made.shrink = std::max(fit, 0.1);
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
