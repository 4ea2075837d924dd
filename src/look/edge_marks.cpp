#include "look/edge_marks.h"

#include <algorithm>
#include <cmath>

namespace squirmaloo {

namespace {

// Where the mark lies along one axis: across the span the shape covers, if it covers any of the
// extent, else against the near or far edge; at least `depth` long and kept within the edge.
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
    const float shown = std::max(to - from, depth);
    return {std::clamp(from, 0.0f, std::max(extent - shown, 0.0f)), shown, true};
  }
  return {end <= 0 ? 0.0f : std::max(extent - depth, 0.0f), depth, false};
}

// WCAG's relative luminance of 0xRRGGBB.
double Luminance(std::uint32_t rgb) {
  const auto linear = [](std::uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear((rgb >> 16) & 0xFF) + 0.7152 * linear((rgb >> 8) & 0xFF) + 0.0722 * linear(rgb & 0xFF);
}

// Each channel times sixty_fourths / 64, rounded.
std::uint32_t Scaled(std::uint32_t rgb, int sixty_fourths) {
  const auto channel = [&](int shift) {
    return ((((rgb >> shift) & 0xFF) * static_cast<std::uint32_t>(sixty_fourths) + 32) / 64) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

}  // namespace

double Contrast(std::uint32_t a, std::uint32_t b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t MarkColour(std::uint32_t fill, std::uint32_t background) {
  fill &= 0xFFFFFF;
  for (int k = 64; k > 0; --k) {
    const std::uint32_t shade = Scaled(fill, k);
    if (Contrast(shade, background) >= kMarkContrast) return shade;
  }
  return 0;  // black, which no light background fails
}

std::optional<MarkRect> EdgeMark(const MarkRect& place, int width, int height, float depth) {
  if (!(place.w > 0 && place.h > 0)) return std::nullopt;
  const Span across = MarkSpan(place.x, place.w, static_cast<float>(width), depth);
  const Span down = MarkSpan(place.y, place.h, static_cast<float>(height), depth);
  if (across.inside && down.inside) return std::nullopt;
  return MarkRect{across.start, down.start, across.length, down.length};
}

}  // namespace squirmaloo
