#include "web/figure_cull.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace squirmaloo {

namespace {

constexpr int kCell = 8;  // pixels: coverage is kept for cells of kCell x kCell

struct Box {
  int left, top, right, bottom;  // [left, right) x [top, bottom)
};

// The cells a box reaches (inside the canvas), or those it covers whole.
struct Cells {
  int left, top, right, bottom;
  bool empty() const { return left >= right || top >= bottom; }
};

Cells Reached(const Box& box, int columns, int rows) {
  return {std::max(box.left, 0) / kCell, std::max(box.top, 0) / kCell,
          std::min((std::max(box.right, 0) + kCell - 1) / kCell, columns),
          std::min((std::max(box.bottom, 0) + kCell - 1) / kCell, rows)};
}

Cells Whole(const Box& box, int columns, int rows) {
  const auto up = [](int v) { return v <= 0 ? 0 : (v + kCell - 1) / kCell; };
  const auto down = [](int v) { return v <= 0 ? 0 : v / kCell; };
  return {up(box.left), up(box.top), std::min(down(box.right), columns), std::min(down(box.bottom), rows)};
}

// Where a figure is surely opaque: its outline and fill are opaque colours, so all of it but
// the corners a rounded square's radius or an oval's curve leaves. Smaller than the truth
// where unsure, which only draws a figure that could have been left out.
std::vector<Box> OpaqueInside(const PlacedFigure& f, int line) {
  if (f.oval) {
    const double half_w = f.w / 2.0 / std::sqrt(2.0), half_h = f.h / 2.0 / std::sqrt(2.0);
    const double cx = f.x + f.w / 2.0, cy = f.y + f.h / 2.0;
    return {{static_cast<int>(std::ceil(cx - half_w + 1)), static_cast<int>(std::ceil(cy - half_h + 1)),
             static_cast<int>(std::floor(cx + half_w - 1)), static_cast<int>(std::floor(cy + half_h - 1))}};
  }
  const int radius = static_cast<int>(std::ceil(std::min(f.w, f.h) / 5.0)) + line + 1;
  return {{f.x, f.y + radius, f.x + f.w, f.y + f.h - radius}, {f.x + radius, f.y, f.x + f.w - radius, f.y + f.h}};
}

struct PlaceKey {
  PlacedFigure f;
  bool operator==(const PlaceKey& o) const {
    return f.x == o.f.x && f.y == o.f.y && f.w == o.f.w && f.h == o.f.h && f.oval == o.f.oval &&
           f.fill == o.f.fill && f.border == o.f.border && f.gaze == o.f.gaze;
  }
};

struct PlaceHash {
  std::size_t operator()(const PlaceKey& k) const {
    std::uint64_t h = static_cast<std::uint32_t>(k.f.x) * 0x9E3779B97F4A7C15ull;
    for (std::uint64_t v : {std::uint64_t(std::uint32_t(k.f.y)), std::uint64_t(std::uint32_t(k.f.w)),
                            std::uint64_t(std::uint32_t(k.f.h)), std::uint64_t(k.f.fill),
                            std::uint64_t(k.f.border), std::uint64_t(k.f.oval), std::uint64_t(k.f.gaze)}) {
      h = (h ^ v) * 0x100000001B3ull;
    }
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};

}  // namespace

std::vector<bool> FiguresToDraw(const std::vector<PlacedFigure>& figures, int width, int height, int line) {
  const int columns = (width + kCell - 1) / kCell;
  const int rows = (height + kCell - 1) / kCell;
  std::vector<std::uint8_t> covered(static_cast<std::size_t>(columns) * rows, 0);
  std::unordered_set<PlaceKey, PlaceHash> drawn_at;
  drawn_at.reserve(figures.size());
  std::vector<bool> draw(figures.size(), false);
  // From the last drawn to the first: what lies over a figure is known when it is reached.
  for (std::size_t i = figures.size(); i-- > 0;) {
    const PlacedFigure& f = figures[i];
    if (!drawn_at.insert(PlaceKey{f}).second) continue;
    const Cells reached = Reached({f.x, f.y, f.x + f.w, f.y + f.h}, columns, rows);
    bool hidden = true;
    for (int r = reached.top; hidden && r < reached.bottom; ++r) {
      for (int c = reached.left; hidden && c < reached.right; ++c) hidden = covered[r * columns + c] != 0;
    }
    if (hidden) continue;  // off the canvas or under opaque figures
    draw[i] = true;
    for (const Box& inside : OpaqueInside(f, line)) {
      const Cells whole = Whole(inside, columns, rows);
      if (whole.empty()) continue;
      for (int r = whole.top; r < whole.bottom; ++r) {
        std::fill(covered.begin() + r * columns + whole.left, covered.begin() + r * columns + whole.right, 1);
      }
    }
  }
  return draw;
}

}  // namespace squirmaloo
