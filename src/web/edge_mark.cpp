#include "web/edge_mark.h"

#include <algorithm>

namespace squirmaloo {

namespace {

struct Span {
  float start;
  float length;
  bool inside;
};

// Along one axis: across the span the shape covers, if it covers any of the extent, else
// against the near or far edge; at least `depth` long and kept within the edge.
Span MarkSpan(float start, float length, float extent, float depth) {
  const float end = start + length;
  if (start < extent && end > 0) {
    const float from = std::max(start, 0.0f);
    const float to = std::min(end, extent);
    const float shown = std::max(to - from, depth);
    return {std::clamp(from, 0.0f, std::max(extent - shown, 0.0f)), shown, true};
  }
  return {end <= 0 ? 0.0f : std::max(extent - depth, 0.0f), depth, false};
}

}  // namespace

std::optional<MarkRect> EdgeMarkFor(const MarkRect& place, int width, int height, float depth) {
  if (!(place.w > 0 && place.h > 0)) return std::nullopt;
  const Span across = MarkSpan(place.x, place.w, static_cast<float>(width), depth);
  const Span down = MarkSpan(place.y, place.h, static_cast<float>(height), depth);
  if (across.inside && down.inside) return std::nullopt;
  return MarkRect{across.start, down.start, across.length, down.length};
}

}  // namespace squirmaloo
