#include "web/canvas_drawing.h"

#include <algorithm>
#include <cmath>

#include <string_view>
#include <vector>

#include "look/edge_marks.h"
#include "motion/headings.h"
#include "web/figure_cull.h"
#include "web/page_box.h"
#include "web/page_calls.h"
#include "web/veils.h"

namespace squirmaloo {

namespace {

constexpr int kBackground = 0xECE9D8;
constexpr int kLabelText = 0x282828;
constexpr double kCounterPixels = 10;  // the counters' font at a scale of 1

// The pixel edge nearest a twip coordinate: edges are rounded, not sizes, so shapes that touch
// in twips touch on the canvas at every scale.
int Edge(double twips, double twips_per_pixel) {
  return static_cast<int>(std::floor(twips / twips_per_pixel + 0.5));
}

// Where a head's eyes look, from its heading: none for a heading none of the four.
int GazeOf(std::string_view heading) {
  if (heading == kNorth) return 1;
  if (heading == kEast) return 2;
  if (heading == kSouth) return 3;
  if (heading == kWest) return 4;
  return 0;
}

void PlaceShape(const Shape& shape, const CanvasView& view, std::vector<PlacedFigure>& placed, int gaze = 0) {
  if (!shape.Visible) return;
  // Shapes may lie anywhere, far away included: culled in twips before pixel edges are formed.
  const double tpp = view.TwipsPerPixel();
  if (!(shape.Left < view.width * tpp && shape.Top < view.height * tpp &&
        double{shape.Left} + shape.Width > 0 && double{shape.Top} + shape.Height > 0)) {
    return;
  }
  if (!(shape.Width <= 4096 * tpp && shape.Height <= 4096 * tpp)) return;
  const int x = Edge(shape.Left, tpp);
  const int y = Edge(shape.Top, tpp);
  const int w = Edge(double{shape.Left} + shape.Width, tpp) - x;
  const int h = Edge(double{shape.Top} + shape.Height, tpp) - y;
  if (w < 1 || h < 1 || w > 4096 || h > 4096) return;
  placed.push_back({x, y, w, h, shape.figure == Figure::Oval, shape.FillColor, shape.BorderColor, gaze});
}

void DrawMark(const Shape& shape, const CanvasView& view, std::optional<MarkRect>& last,
              Color& last_color) {
  if (!shape.Visible) return;
  const double tpp = view.TwipsPerPixel();
  const MarkRect place{static_cast<float>(shape.Left / tpp), static_cast<float>(shape.Top / tpp),
                       static_cast<float>(shape.Width / tpp), static_cast<float>(shape.Height / tpp)};
  const auto mark = EdgeMark(place, view.width, view.height,
                             static_cast<float>(kMarkDepth * view.device_pixel_ratio));
  if (!mark) return;
  // Parts one after another beyond an edge often make the very same mark: it is drawn once.
  if (last && last->x == mark->x && last->y == mark->y && last->w == mark->w && last->h == mark->h &&
      last_color == shape.FillColor) {
    return;
  }
  last = mark;
  last_color = shape.FillColor;
  page_rect(mark->x, mark->y, mark->w, mark->h, static_cast<int>(MarkColour(shape.FillColor, kBackground)), 255);
}

void DrawLabel(const Label& label, const CanvasView& view) {
  const double tpp = view.TwipsPerPixel();
  page_text(label.Caption.c_str(), Edge(label.Left, tpp), Edge(label.Top, tpp),
            kCounterPixels * view.device_pixel_ratio, kLabelText);
}

}  // namespace

std::optional<BoxLayout> DrawFrame(const Playfield& field, const CanvasView& view, Veil veil,
                                   const SoundMark& sound, const std::optional<std::string>& box_text) {
  page_clear(view.width, view.height, kBackground);
  const int line = std::max(1, static_cast<int>(std::lround(view.device_pixel_ratio)));
  std::vector<PlacedFigure> placed;
  for (const Shape& food : field.Food) PlaceShape(food, view, placed);
  // Every head (as WormHead names them) looks the way it heads.
  std::vector<int> gazes(field.Worm.size(), 0);
  for (const std::int16_t head : field.WormHead) {
    const auto h = static_cast<std::size_t>(head);
    if (head >= 0 && h < gazes.size() && h < field.PartDir.size()) gazes[h] = GazeOf(field.PartDir[h]);
  }
  for (std::size_t i = 0; i < field.Worm.size(); ++i) PlaceShape(field.Worm[i], view, placed, gazes[i]);
  const std::vector<bool> draw = FiguresToDraw(placed, view.width, view.height, line);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    if (!draw[i]) continue;
    const PlacedFigure& f = placed[i];
    page_figure(f.oval, f.x, f.y, f.w, f.h, static_cast<int>(f.fill), static_cast<int>(f.border), line, f.gaze);
  }
  DrawLabel(field.Foodnum, view);
  DrawLabel(field.Worms, view);
  DrawLabel(field.Parts, view);
  std::optional<MarkRect> last;
  Color last_color = 0;
  for (const Shape& food : field.Food) DrawMark(food, view, last, last_color);
  for (const Shape& part : field.Worm) DrawMark(part, view, last, last_color);
  if (veil == Veil::kPause) DrawPauseVeil(view.width, view.height, view.device_pixel_ratio);
  if (veil == Veil::kHelp) DrawHelpVeil(view.width, view.height, view.device_pixel_ratio);
  DrawSoundMark(sound, view.width, view.device_pixel_ratio);
  if (!box_text) return std::nullopt;
  return DrawPageBox(*box_text, view.width, view.height, view.device_pixel_ratio);
}

}  // namespace squirmaloo
