#include "look/frame_said.h"

#include <string>

namespace squirmaloo {

namespace {

// The counters' template with %1, %2 and %3 filled by the parts', worms' and food's numbers.
std::string Counters(const std::string& said, const Frame& frame) {
  std::string text;
  for (std::size_t i = 0; i < said.size(); ++i) {
    if (said[i] == '%' && i + 1 < said.size() && said[i + 1] >= '1' && said[i + 1] <= '3') {
      // The frame holds food, worms, parts in that order.
      text += frame.counters[static_cast<std::size_t>('3' - said[i + 1])].text;
      ++i;
    } else {
      text += said[i];
    }
  }
  return text;
}

}  // namespace

FrameSaid ComposeSaid(const Frame& frame, const VeilWords& words) {
  FrameSaid said;
  if (frame.box) {
    said.title = words.game_over;
    said.text = frame.box->text;
    if (!words.counters_said.empty()) said.text += "\n" + Counters(words.counters_said, frame);
    return said;
  }
  for (const FrameText& word : frame.veil.words) {
    if (word.text.empty()) continue;
    if (said.title.empty()) said.title = frame.veil.veil == Veil::kPlayAgain ? words.game_over : word.text;
    said.text += (said.text.empty() ? "" : "\n") + word.text;
  }
  return said;
}

}  // namespace squirmaloo
