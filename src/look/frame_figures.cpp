#include "look/frame_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "look/overdraw.h"
#include "look/pixel_edge.h"

namespace squirmaloo {

namespace {

// The largest figure drawn, in pixels either way: beyond it a figure is left out.
constexpr int kLargestFigure = 4096;

// What a frame's figures need from one frame to the next: kept, so a frame of tens of thousands
// of parts allocates nothing.
struct Scratch {
  Overdraw overdraw;
  std::vector<PlacedFigure> placed;
  std::vector<FrameFigure> figures;
  std::vector<Gaze> gazes;
};

class Placer {
 public:
  Placer(const FrameView& view, const FrameMeasure& measure, Scratch& scratch)
      : view_(view),
        measure_(measure),
        scratch_(scratch),
        line_(std::max(1, static_cast<int>(std::lround(view.factor)))) {}

  // Adds the shape when any of it lies in the shown area.
  void Place(const Shape& shape, Gaze gaze) {
    if (!shape.Visible) return;
    // Parts and food may lie anywhere, far outside the shown area included: culled in twips
    // before the pixel edges, which would not fit an int there.
    const double tpp = view_.twips_per_pixel;
    if (!(shape.Left < view_.width * tpp && shape.Top < view_.height * tpp &&
          double{shape.Left} + shape.Width > 0 && double{shape.Top} + shape.Height > 0)) {
      return;
    }
    if (!(shape.Width <= kLargestFigure * tpp && shape.Height <= kLargestFigure * tpp)) return;
    const LookRect box = ToPixels(shape.Left, shape.Top, shape.Width, shape.Height, tpp);
    if (box.w < 1 || box.h < 1 || box.w > kLargestFigure || box.h > kLargestFigure) return;
    const FigureLook look{shape.figure, box.w, box.h, shape.FillColor, shape.BorderColor, line_, gaze};
    // Parts are mostly alike: the last look's rows are asked for once.
    if (!last_ || look != *last_) {
      last_ = look;
      last_rows_ = &measure_.Rows(look);
    }
    scratch_.placed.push_back(PlacedFigure{last_rows_, box, {}});
    scratch_.figures.push_back(FrameFigure{box, look.figure, look.fill, look.border, line_, gaze, {}});
  }

 private:
  const FrameView& view_;
  const FrameMeasure& measure_;
  Scratch& scratch_;
  int line_;  // the outline's width in pixels
  std::optional<FigureLook> last_;
  const FigureRows* last_rows_ = nullptr;
};

}  // namespace

std::vector<FrameFigure> ComposeFigures(const Playfield& field, const FrameView& view,
                                        const FrameMeasure& measure) {
  thread_local Scratch scratch;
  scratch.placed.clear();
  scratch.figures.clear();
  Placer placer(view, measure, scratch);
  for (const Shape& food : field.Food) placer.Place(food, Gaze::kNone);
  // Every head (as WormHead names them) looks the way it heads.
  scratch.gazes.assign(field.Worm.size(), Gaze::kNone);
  for (const std::int16_t head : field.WormHead) {
    const auto h = static_cast<std::size_t>(head);
    if (head >= 0 && h < scratch.gazes.size() && h < field.PartDir.size()) {
      scratch.gazes[h] = GazeOf(field.PartDir[h]);
    }
  }
  for (std::size_t i = 0; i < field.Worm.size(); ++i) placer.Place(field.Worm[i], scratch.gazes[i]);
  // Only what shows of each figure is kept.
  scratch.overdraw.FindShown(scratch.placed, view.width, view.height);
  std::vector<FrameFigure> shown;
  for (std::size_t i = 0; i < scratch.placed.size(); ++i) {
    if (scratch.placed[i].shown.w == 0) continue;
    shown.push_back(scratch.figures[i]);
    shown.back().shown = scratch.placed[i].shown;
  }
  return shown;
}

}  // namespace squirmaloo
