#include "desktop/drawing/sound_mark.h"

#include <cmath>
#include <vector>

#include "desktop/settings/settings.h"

namespace squirmaloo {

namespace {

// Sizes in pixels at 96 dpi.
constexpr int kMargin = 8;         // from the top and the right edge
constexpr int kPad = 3;            // the plate around the shapes
constexpr int kSpeakerWidth = 10;
constexpr int kHeight = 16;
constexpr int kCrossWidth = 10;
constexpr int kBarWidth = 3;
constexpr int kBarStride = 4;
constexpr int kBarsWidth = kVolumeSteps * kBarStride - 1;
constexpr SDL_Color kPlate{250, 249, 245, 210};
constexpr SDL_Color kInk{40, 40, 40, 255};
constexpr SDL_Color kEmpty{40, 40, 40, 70};

constexpr int kGap = 3;

// The speaker, then the cross while muted, then the bars while the notice is up.
int ContentWidth(const SoundMark& mark) {
  return kSpeakerWidth + (mark.muted ? kGap + kCrossWidth : 0) + (mark.notice ? kGap + kBarsWidth : 0);
}

// Convex polygons and thick lines as triangles, in 96-dpi units scaled and moved to the mark.
class Shapes {
 public:
  Shapes(double x, double y, double factor) : x_(x), y_(y), factor_(factor) {}

  void Quad(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d, SDL_Color colour) {
    for (SDL_FPoint p : {a, b, c, a, c, d}) Add(p, colour);
  }
  void Rect(float x, float y, float w, float h, SDL_Color colour) {
    Quad({x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, colour);
  }
  void Line(SDL_FPoint a, SDL_FPoint b, float width, SDL_Color colour) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = std::hypot(dx, dy);
    const float nx = -dy / length * width / 2;
    const float ny = dx / length * width / 2;
    Quad({a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny},
         colour);
  }
  void Draw(SDL_Renderer* renderer) const {
    SDL_RenderGeometry(renderer, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       nullptr, 0);
  }

 private:
  void Add(SDL_FPoint p, SDL_Color colour) {
    vertices_.push_back(SDL_Vertex{{static_cast<float>(x_ + p.x * factor_),
                                    static_cast<float>(y_ + p.y * factor_)},
                                   colour,
                                   {0, 0}});
  }

  double x_;
  double y_;
  double factor_;
  std::vector<SDL_Vertex> vertices_;
};

// Where the mark lies in the client area; empty when nothing is drawn (not muted and no notice).
SDL_Rect SoundMarkPlace(const SoundMark& mark, int client_width, double factor) {
  if (!mark.muted && !mark.notice) return {0, 0, 0, 0};
  const int width = static_cast<int>(std::lround((ContentWidth(mark) + 2 * kPad) * factor));
  const int height = static_cast<int>(std::lround((kHeight + 2 * kPad) * factor));
  const int margin = static_cast<int>(std::lround(kMargin * factor));
  return {client_width - margin - width, margin, width, height};
}

}  // namespace

void DrawSoundMark(SDL_Renderer* renderer, const SoundMark& mark, int client_width, double factor) {
  const SDL_Rect place = SoundMarkPlace(mark, client_width, factor);
  if (place.w == 0) return;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, kPlate.r, kPlate.g, kPlate.b, kPlate.a);
  SDL_RenderFillRect(renderer, &place);
  Shapes shapes(place.x + kPad * factor, place.y + kPad * factor, factor);
  // The speaker: its box and its cone.
  shapes.Rect(0, 5, 4, 6, kInk);
  shapes.Quad({4, 5}, {kSpeakerWidth, 0}, {kSpeakerWidth, kHeight}, {4, 11}, kInk);
  float after = kSpeakerWidth + kGap;
  if (mark.muted) {
    shapes.Line({after, 3}, {after + kCrossWidth, 13}, 2, kInk);
    shapes.Line({after, 13}, {after + kCrossWidth, 3}, 2, kInk);
    after += kCrossWidth + kGap;
  }
  if (mark.notice) {
    for (int step = 1; step <= kVolumeSteps; ++step) {
      const float height = 2.0f * step;
      shapes.Rect(after + (step - 1) * kBarStride, kHeight - height, kBarWidth, height,
                  step <= mark.volume ? kInk : kEmpty);
    }
  }
  shapes.Draw(renderer);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

}  // namespace squirmaloo
