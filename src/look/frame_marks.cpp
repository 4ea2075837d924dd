#include "look/frame_marks.h"

#include <optional>
#include <utility>

namespace squirmaloo {

std::vector<FrameMark> ComposeMarks(const Playfield& field, const FrameView& view, Color background) {
  std::vector<FrameMark> marks;
  std::optional<std::pair<Color, Color>> shade;  // a fill and its mark's colour
  const double tpp = view.twips_per_pixel;
  const auto add = [&](const Shape& shape) {
    if (!shape.Visible) return;
    // Where the shape lies in pixels, unrounded: far-away places stay in range as floats.
    const MarkRect place{static_cast<float>(shape.Left / tpp), static_cast<float>(shape.Top / tpp),
                         static_cast<float>(shape.Width / tpp), static_cast<float>(shape.Height / tpp)};
    const auto mark = EdgeMark(place, view.width, view.height, static_cast<float>(kMarkDepth * view.factor));
    if (!mark) return;
    // Most marks are of a few colours: the last one's shade is kept.
    if (!shade || shade->first != shape.FillColor) shade.emplace(shape.FillColor, MarkColour(shape.FillColor, background));
    // Parts one after another beyond an edge often make the very same mark: it is drawn once.
    if (!marks.empty()) {
      const FrameMark& last = marks.back();
      if (last.place.x == mark->x && last.place.y == mark->y && last.place.w == mark->w &&
          last.place.h == mark->h && last.colour == shade->second) {
        return;
      }
    }
    marks.push_back(FrameMark{*mark, shade->second});
  };
  for (const Shape& food : field.Food) add(food);
  for (const Shape& part : field.Worm) add(part);
  return marks;
}

}  // namespace squirmaloo
