/*
 * Lays out the sound mark as a plate and a list of four-cornered shapes, or nothing when there is
 * neither a mute nor a notice to show. The plate is sized first from what will be shown and set
 * against the right margin. The shapes are then added from left to right, in 96-dpi units that the
 * helper class scales and moves to pixels.
 */
#include "look/sound_mark.h"

#include <cmath>

namespace squirmaloo {

namespace {

// Sizes in pixels at 96 dpi.
constexpr int kMargin = 8;  // from the top and the right edge
constexpr int kPad = 3;     // the plate around the shapes
constexpr int kSpeakerWidth = 10;
constexpr int kHeight = 16;
constexpr int kCrossWidth = 10;
constexpr int kBarWidth = 3;
constexpr int kBarStride = 4;
// Eight strides of 4 less the gap after the last bar: 31.
constexpr int kBarsWidth = kVolumeSteps * kBarStride - 1;
constexpr int kGap = 3;

// The speaker, then the cross while muted, then the bars while the notice is up.
int ContentWidth(const SoundMark& mark) {
  // Must agree with how `after` advances in SoundMarkLayout, or the shapes overrun the plate:
  // muted with a notice gives 10 + 13 + 34 = 57.
  return kSpeakerWidth + (mark.muted ? kGap + kCrossWidth : 0) + (mark.notice ? kGap + kBarsWidth : 0);
}

struct Point {
  float x;
  float y;
};

// Shapes in 96-dpi units, scaled and moved to the mark.
class Shapes {
 public:
  Shapes(double x, double y, double factor, std::vector<SoundQuad>& quads)
      : x_(x), y_(y), factor_(factor), quads_(quads) {}

  void Quad(Point a, Point b, Point c, Point d, int alpha) {
    quads_.push_back(SoundQuad{{At(a), At(b), At(c), At(d)}, alpha});
  }
  void Rect(float x, float y, float w, float h, int alpha) { Quad({x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, alpha); }
  // A stroke as a rectangle: (nx, ny) is half the width, perpendicular to the line. The ends must
  // differ, since the length divides.
  void Line(Point a, Point b, float width) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = std::hypot(dx, dy);
    const float nx = -dy / length * width / 2;
    const float ny = dx / length * width / 2;
    Quad({a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}, 255);
  }

 private:
  SoundPoint At(Point p) const { return {x_ + p.x * factor_, y_ + p.y * factor_}; }

  double x_;
  double y_;
  double factor_;
  std::vector<SoundQuad>& quads_;
};

}  // namespace

std::optional<SoundMarkShapes> SoundMarkLayout(const SoundMark& mark, int width, double factor) {
  if (!mark.muted && !mark.notice) return std::nullopt;
  SoundMarkShapes made;
  made.plate.w = static_cast<int>(std::lround((ContentWidth(mark) + 2 * kPad) * factor));
  made.plate.h = static_cast<int>(std::lround((kHeight + 2 * kPad) * factor));
  const int margin = static_cast<int>(std::lround(kMargin * factor));
  made.plate.x = width - margin - made.plate.w;
  made.plate.y = margin;
  // Offset from the plate's rounded corner, so the padding holds; the shapes themselves keep
  // fractions of a pixel.
  Shapes shapes(made.plate.x + kPad * factor, made.plate.y + kPad * factor, factor, made.quads);
  shapes.Rect(0, 5, 4, 6, 255);  // the speaker's box and its cone
  shapes.Quad({4, 5}, {kSpeakerWidth, 0}, {kSpeakerWidth, kHeight}, {4, 11}, 255);
  float after = kSpeakerWidth + kGap;
  if (mark.muted) {
    shapes.Line({after, 3}, {after + kCrossWidth, 13}, 2);
    shapes.Line({after, 13}, {after + kCrossWidth, 3}, 2);
    after += kCrossWidth + kGap;
  }
  if (mark.notice) {
    for (int step = 1; step <= kVolumeSteps; ++step) {
      // Bars stand on a common base and grow from 2 to 16, the last filling kHeight.
      const float height = 2.0f * step;
      shapes.Rect(after + (step - 1) * kBarStride, kHeight - height, kBarWidth, height,
                  step <= mark.volume ? 255 : kSoundEmptyAlpha);
    }
  }
  return made;
}

}  // namespace squirmaloo
