/*
 * Works out the game-over box in client-area pixels, along with the state and colour of its OK
 * button. LayOutBox runs the shared arithmetic once at natural size and, when ShrinkToFit answers
 * below 1, once more with smaller text and a smaller factor. The text sizes passed in must follow
 * the order of the lines BoxLines cuts, since the rectangles come back matched by position alone.
 */
#include "look/box_layout.h"

#include <algorithm>
#include <cmath>

#include "look/shrink_to_fit.h"

namespace squirmaloo {

namespace {

// Sizes at 96 dpi, in pixels.
constexpr int kSidePadding = 22;
constexpr int kTopPadding = 18;
constexpr int kTextToButton = 16;
constexpr int kBottomPadding = 14;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 28;
constexpr int kLabelPadding = 16;

int Scaled(int pixels, double factor) {
  return std::max(1, static_cast<int>(std::lround(pixels * factor)));
}

// Half of `n` rounded down, negative numbers included, so a box wider than its client area even
// at its least is cut off evenly, the same way in every front end.
int HalfDown(int n) { return n >= 0 ? n / 2 : -((-n + 1) / 2); }

TextSize Shrunk(TextSize size, double shrink) {
  return {static_cast<int>(std::lround(size.w * shrink)), static_cast<int>(std::lround(size.h * shrink))};
}

BoxLayout LaidOut(int client_w, int client_h, double factor, const std::vector<TextSize>& lines, TextSize label) {
  BoxLayout box;
  box.border = Scaled(1, factor);
  // A long label widens the button: at factor 1 a 20-pixel label needs 20 + 2 * 16 = 52 and leaves
  // the 88 minimum, a 70-pixel one makes it 102.
  const int button_w = std::max(Scaled(kButtonWidth, factor), label.w + 2 * Scaled(kLabelPadding, factor));
  const int button_h = std::max(Scaled(kButtonHeight, factor), label.h + 2 * box.border);
  int text_w = 0;
  int text_h = 0;
  for (const TextSize& line : lines) {
    text_w = std::max(text_w, line.w);
    text_h += line.h;
  }
  box.panel.w = std::max(text_w, button_w) + 2 * Scaled(kSidePadding, factor);
  box.panel.h = Scaled(kTopPadding, factor) + text_h + Scaled(kTextToButton, factor) + button_h +
                Scaled(kBottomPadding, factor);
  box.panel.x = HalfDown(client_w - box.panel.w);
  box.panel.y = HalfDown(client_h - box.panel.h);

  // Steps down by the same paddings and heights that were summed into panel.h, so a change to one
  // must be matched in the other or the button loses its bottom padding.
  int y = box.panel.y + Scaled(kTopPadding, factor);
  for (const TextSize& line : lines) {
    box.lines.push_back({box.panel.x + HalfDown(box.panel.w - line.w), y, line.w, line.h});
    y += line.h;
  }
  y += Scaled(kTextToButton, factor);
  box.button = {box.panel.x + HalfDown(box.panel.w - button_w), y, button_w, button_h};
  box.label = {box.button.x + HalfDown(button_w - label.w), box.button.y + HalfDown(button_h - label.h),
               label.w, label.h};
  return box;
}

}  // namespace

std::vector<std::string> BoxLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  for (;;) {
    const auto end = text.find('\n', start);
    // Empty text still gives one empty line, and a trailing line feed gives an empty last one.
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

BoxLayout LayOutBox(int client_w, int client_h, double factor, const std::vector<TextSize>& lines,
                    TextSize label) {
  const BoxLayout natural = LaidOut(client_w, client_h, factor, lines, label);
  const int margin = Scaled(kFitMargin, factor);
  const double shrink = ShrinkToFit(client_w, client_h, margin, natural.panel.w, natural.panel.h);
  if (shrink >= 1) return natural;
  // Every length of the box, the words' included, drawn that much smaller.
  std::vector<TextSize> shrunk_lines;
  for (const TextSize& line : lines) shrunk_lines.push_back(Shrunk(line, shrink));
  // Laid out afresh instead of scaling the finished rectangles, so stacking and centring still
  // agree after each length is rounded.
  BoxLayout box = LaidOut(client_w, client_h, factor * shrink, shrunk_lines, Shrunk(label, shrink));
  box.shrink = shrink;
  return box;
}

OkFace OkFaceOf(const BoxLayout& box, const std::optional<PointerAt>& pointer, bool pressed_on_ok) {
  if (!pointer || !box.button.Contains(pointer->x, pointer->y)) return OkFace::kPlain;
  return pressed_on_ok ? OkFace::kPressed : OkFace::kHover;
}

std::uint32_t OkFaceColour(OkFace face) {
  switch (face) {
    case OkFace::kHover:
      return kBoxButtonHoverFace;
    case OkFace::kPressed:
      return kBoxButtonPressedFace;
    case OkFace::kPlain:
      break;
  }
  return kBoxButtonFace;
}

}  // namespace squirmaloo
