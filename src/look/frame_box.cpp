/*
 * Measures the message's lines and the button's label, has LayOutBox place them from those sizes,
 * and pairs each line with its place by index.
 */
#include "look/frame_box.h"

#include <vector>

namespace squirmaloo {

FrameBox ComposeBox(const std::string& text, const FrameView& view, const FrameMeasure& measure,
                    const std::optional<PointerAt>& pointer, bool pressed_on_ok) {
  FrameBox box;
  box.text = text;
  const std::vector<std::string> lines = BoxLines(text);
  std::vector<TextSize> sizes;
  // Text() takes no empty string, so an empty line adds a zero size, keeping sizes in step with
  // lines.
  for (const std::string& line : lines) sizes.push_back(line.empty() ? TextSize{} : measure.Text(line, kBoxTextPixels));
  box.layout = LayOutBox(view.width, view.height, view.factor, sizes, measure.Text(kBoxButtonText, kBoxTextPixels));
  for (std::size_t i = 0; i < lines.size(); ++i) box.lines.push_back({lines[i], kBoxTextPixels, box.layout.lines[i], kBoxText});
  box.label = {kBoxButtonText, kBoxTextPixels, box.layout.label, kBoxText};
  box.button_face = OkFaceColour(OkFaceOf(box.layout, pointer, pressed_on_ok));
  return box;
}

}  // namespace squirmaloo
