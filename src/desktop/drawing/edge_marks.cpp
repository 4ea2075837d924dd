#include "desktop/drawing/edge_marks.h"

#include <algorithm>

namespace squirmaloo {

namespace {

// Where the mark lies along one axis: across the span the shape covers, if it covers any of the
// client's extent, else against the near or far edge.
struct Span {
  float start;
  float length;
  bool inside;
};

Span MarkSpan(float start, float length, float extent, float depth) {
  const float end = start + length;
  if (start < extent && end > 0) {
    const float from = std::max(start, 0.0f);
    const float to = std::min(end, extent);
    // At least `depth` long, kept within the edge.
    const float shown = std::max(to - from, depth);
    return {std::clamp(from, 0.0f, std::max(extent - shown, 0.0f)), shown, true};
  }
  return {end <= 0 ? 0.0f : std::max(extent - depth, 0.0f), depth, false};
}

}  // namespace

std::optional<SDL_FRect> EdgeMark(const SDL_FRect& place, int client_width, int client_height,
                                  float depth) {
  if (!(place.w > 0 && place.h > 0)) return std::nullopt;
  const Span across = MarkSpan(place.x, place.w, static_cast<float>(client_width), depth);
  const Span down = MarkSpan(place.y, place.h, static_cast<float>(client_height), depth);
  if (across.inside && down.inside) return std::nullopt;
  return SDL_FRect{across.start, down.start, across.length, down.length};
}

}  // namespace squirmaloo
