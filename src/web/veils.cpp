#include "web/veils.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "help/help_text.h"
#include "web/page_calls.h"

namespace squirmaloo {

namespace {

constexpr int kVeil = 0x141414;
constexpr int kPauseAlpha = 140;
constexpr int kHelpAlpha = 215;  // denser: small words must read over a busy board
constexpr int kWords = 0xFFFFFF;
constexpr double kWordPixels = 28;  // "Paused"
constexpr double kHintPixels = 13;  // how to resume
constexpr double kTitlePixels = 18;
constexpr double kLinePixels = 11;
constexpr double kMargin = 8;  // kept free around the help

struct Text {
  std::string text;
  double pixels;
  int w;
  int h;
};

Text Measure(const char* text, double pixels) {
  return {text, pixels, *text != '\0' ? page_text_width(text, pixels) : 0, page_text_height(pixels)};
}

}  // namespace

void DrawPauseVeil(int width, int height, double factor) {
  page_rect(0, 0, width, height, kVeil, kPauseAlpha);
  const Text word = Measure("Paused", kWordPixels * factor);
  page_text(word.text.c_str(), (width - word.w) / 2, (height - word.h) / 2, word.pixels, kWords);
  // Well below the word, so the word stands alone in the middle.
  const Text hint = Measure("press P to resume", kHintPixels * factor);
  page_text(hint.text.c_str(), (width - hint.w) / 2, height / 2 + word.h * 2, hint.pixels, kWords);
}

void DrawHelpVeil(int width, int height, double factor) {
  page_rect(0, 0, width, height, kVeil, kHelpAlpha);
  std::vector<Text> texts{Measure(kHelpTitle, kTitlePixels * factor)};
  for (const char* line : kHelpLines) texts.push_back(Measure(line, kLinePixels * factor));
  texts.push_back(Measure(kHelpDismiss, kLinePixels * factor));
  // The whole block: the title, a gap, the lines, a gap, how to go on.
  const int gap = static_cast<int>(std::lround(kLinePixels * factor));
  int block_w = 0;
  int block_h = 2 * gap;
  for (const Text& text : texts) {
    block_w = std::max(block_w, text.w);
    block_h += text.h;
  }
  const int margin = static_cast<int>(std::lround(kMargin * factor));
  const double fit = std::min({1.0, double(width - 2 * margin) / std::max(block_w, 1),
                               double(height - 2 * margin) / std::max(block_h, 1)});
  const double shrink = std::max(fit, 0.1);
  // The title and how to go on centred, the lines as a block, each starting at its left.
  const double left = (width - block_w * shrink) / 2;
  double y = (height - block_h * shrink) / 2;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Text& text = texts[i];
    const bool centred = i == 0 || i + 1 == texts.size();
    if (i == 1 || i + 1 == texts.size()) y += gap * shrink;
    if (!text.text.empty()) {
      const int w = static_cast<int>(std::lround(text.w * shrink));
      page_text(text.text.c_str(), centred ? (width - w) / 2 : static_cast<int>(std::lround(left)),
                static_cast<int>(std::lround(y)), text.pixels * shrink, kWords);
    }
    y += text.h * shrink;
  }
}

}  // namespace squirmaloo
