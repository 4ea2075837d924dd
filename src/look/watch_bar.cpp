/*
 * Lays out the progress strip and maps a pointer column back to a share of it. ComposeWatchBar
 * takes its rectangles from PlaceWatchBar, whose done part and WatchBarShareAt use the same
 * left-to-right scale over the full width.
 */
#include "look/watch_bar.h"

#include <algorithm>
#include <cmath>

namespace squirmaloo {

WatchBarPlaces PlaceWatchBar(int width, int height, double factor, double done) {
  // At least two pixels at a small factor: at 0.25, 5 points round to 1 and become 2.
  const int high = std::max(2, static_cast<int>(std::lround(kWatchBarPoints * factor)));
  const int reach = std::max(high, static_cast<int>(std::lround(kWatchBarReachPoints * factor)));
  const int done_width = static_cast<int>(std::lround(std::clamp(done, 0.0, 1.0) * width));
  return {{0, height - high, width, high}, {0, height - high, done_width, high}, {0, height - reach, width, reach}};
}

double WatchBarShareAt(int x, int width) {
  if (width <= 0) return 0;
  return std::clamp(static_cast<double>(x) / width, 0.0, 1.0);
}

std::string SpeedText(int power) {
  // Capped at 30 so the shift fits a 32-bit int; 2 gives 4x, -2 gives 1/4x.
  if (power >= 0) return std::to_string(1 << std::min(power, 30)) + "x";
  return "1/" + std::to_string(1 << std::min(-power, 30)) + "x";
}

FrameWatchBar ComposeWatchBar(const WatchProgress& progress, const FrameView& view, const FrameMeasure& measure) {
  const WatchBarPlaces places = PlaceWatchBar(view.width, view.height, view.factor, progress.done);
  FrameWatchBar bar{places.track, places.done, kWatchBarTrack, kWatchBarDone, kWatchBarAlpha, {}};
  if (!progress.speed.empty()) {
    const TextSize size = measure.Text(progress.speed, kWatchSpeedPoints);
    const int margin = measure.Pixels(4);
    // Measured first, since right-aligning above the track needs the text's size.
    bar.speed = {progress.speed, kWatchSpeedPoints,
                 {view.width - margin - size.w, places.track.y - margin - size.h, size.w, size.h}, kWatchSpeedInk};
  }
  return bar;
}

}  // namespace squirmaloo
