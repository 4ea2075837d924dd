/*
 * Draws the game-over box in two passes: every text is measured in the page's font, then the
 * layout formed from those sizes is painted. Faces go down before outlines and text, since each
 * later call paints over the earlier ones.
 */
#include "web/page_box.h"

#include <vector>

#include "web/page_calls.h"

namespace squirmaloo {

namespace {

void Fill(const LookRect& rect, std::uint32_t colour) {
  page_fill(rect.x, rect.y, rect.w, rect.h, static_cast<int>(colour));
}

void Outline(const LookRect& rect, int width, std::uint32_t colour) {
  // The four strips lie inside the rectangle: at width 2 and h 50, the bottom one starts at y +
  // 48.
  Fill({rect.x, rect.y, rect.w, width}, colour);
  Fill({rect.x, rect.y + rect.h - width, rect.w, width}, colour);
  Fill({rect.x, rect.y, width, rect.h}, colour);
  Fill({rect.x + rect.w - width, rect.y, width, rect.h}, colour);
}

TextSize Measure(const std::string& text, double pixels) {
  // An empty line keeps its entry with zero size, so sizes and lines share their indices.
  if (text.empty()) return {};
  return {page_text_width(text.c_str(), pixels), page_text_height(pixels)};
}

}  // namespace

BoxLayout DrawPageBox(const std::string& text, int width, int height, double factor) {
  const double pixels = kBoxTextPixels * factor;
  const std::vector<std::string> lines = BoxLines(text);
  std::vector<TextSize> sizes;
  for (const std::string& line : lines) sizes.push_back(Measure(line, pixels));
  const BoxLayout box = LayOutBox(width, height, factor, sizes, Measure(kBoxButtonText, pixels));
  Fill(box.panel, kBoxFace);
  Outline(box.panel, box.border, kBoxOutline);
  Fill(box.button, kBoxButtonFace);
  Outline(box.button, box.border, kBoxButtonOutline);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].empty()) page_text(lines[i].c_str(), box.lines[i].x, box.lines[i].y, pixels, static_cast<int>(kBoxText));
  }
  page_text(kBoxButtonText, box.label.x, box.label.y, pixels, static_cast<int>(kBoxText));
  page_box_button(box.button.x, box.button.y, box.button.w, box.button.h);
  return box;
}

}  // namespace squirmaloo
