#include "look/frame_figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>

#include "look/overdraw.h"
#include "look/pixel_edge.h"

namespace squirmaloo {

namespace {

// The largest figure drawn, in pixels either way: beyond it a figure is left out.
constexpr int kLargestFigure = 4096;

// What a frame's figures need from one frame to the next: kept, so a frame of tens of thousands
// of parts allocates for its few looks and the figures it keeps, not for every part.
struct Scratch {
  Overdraw overdraw;
  std::vector<PlacedFigure> placed;
  std::vector<std::uint32_t> look_of;  // of each placed figure, its look's index in `looks`
  std::vector<FigureLook> looks;       // the frame's looks, each once
  std::map<FigureLook, std::uint32_t> index_of;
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
    const std::uint32_t look = IndexOf({shape.figure, box.w, box.h, shape.FillColor, shape.BorderColor, line_, gaze});
    scratch_.placed.push_back(PlacedFigure{rows_[look], box, {}});
    scratch_.look_of.push_back(look);
  }

 private:
  // Parts are mostly alike, or of a few looks taken in turn (heads looking four ways): the last
  // look, then the looks last met (a slot each by a hash of the look) answer before the frame's
  // table of looks; the front end is asked for a look's rows once a frame.
  std::uint32_t IndexOf(const FigureLook& look) {
    if (last_ != kNone && scratch_.looks[last_] == look) return last_;
    Recent& recent = recent_[HashOf(look) % recent_.size()];
    if (recent.index != kNone && scratch_.looks[recent.index] == look) return last_ = recent.index;
    const auto [found, added] = scratch_.index_of.try_emplace(look, static_cast<std::uint32_t>(scratch_.looks.size()));
    if (added) {
      scratch_.looks.push_back(look);
      rows_.push_back(&measure_.Rows(look));
    }
    recent.index = found->second;
    last_ = recent.index;
    return last_;
  }

  static constexpr std::uint32_t kNone = ~std::uint32_t{0};
  struct Recent {
    std::uint32_t index = kNone;
  };

  const FrameView& view_;
  const FrameMeasure& measure_;
  Scratch& scratch_;
  int line_;  // the outline's width in pixels
  std::uint32_t last_ = kNone;
  std::array<Recent, 16> recent_{};
  std::vector<const FigureRows*> rows_;  // of each look
};

}  // namespace

std::vector<FrameFigure> ComposeFigures(const Playfield& field, const FrameView& view,
                                        const FrameMeasure& measure) {
  thread_local Scratch scratch;
  scratch.placed.clear();
  scratch.look_of.clear();
  scratch.looks.clear();
  scratch.index_of.clear();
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
    const PlacedFigure& placed = scratch.placed[i];
    if (placed.shown.w == 0) continue;
    const FigureLook& look = scratch.looks[scratch.look_of[i]];
    shown.push_back({placed.place, look.figure, look.fill, look.border, look.line, look.gaze, placed.shown});
  }
  return shown;
}

}  // namespace squirmaloo
