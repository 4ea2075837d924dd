// The progress bar of a watched game, a thin strip along the bottom edge: the track, the part of
// it done (events run of all), and the band above it a click or a drag seeks in, a little taller
// than the strip so it is easy to hit. In the shown area's pixels, at the screen's scale.
#pragma once

#include <string>

#include "look/frame.h"
#include "look/frame_measure.h"
#include "look/frame_view.h"
#include "look/look_rect.h"

namespace squirmaloo {

// Heights at 96 dpi; the colours (0xRRGGBB) of the track and of what is done, and their alpha.
inline constexpr int kWatchBarPoints = 5;
inline constexpr int kWatchBarReachPoints = 18;
inline constexpr unsigned kWatchBarTrack = 0x505050;
inline constexpr unsigned kWatchBarDone = 0xD0402A;
inline constexpr int kWatchBarAlpha = 200;
// The speed written above the bar's right end (the counters hold the left), for a moment after it
// changes: its size in points, its ink.
inline constexpr int kWatchSpeedPoints = 14;
inline constexpr unsigned kWatchSpeedInk = 0x282828;

struct WatchBarPlaces {
  LookRect track;
  LookRect done;
  LookRect reach;
};

// `done` is the share run, 0 to 1.
WatchBarPlaces PlaceWatchBar(int width, int height, double factor, double done);

// The share of the bar at pixel column `x`, 0 to 1.
double WatchBarShareAt(int x, int width);

// Where a watch is: the share of its events run, and its speed when it is to be shown ("2x",
// "1/4x"; empty when not).
struct WatchProgress {
  double done = 0;
  std::string speed;
};

// The speed 2^`power` as the bar writes it.
std::string SpeedText(int power);

FrameWatchBar ComposeWatchBar(const WatchProgress& progress, const FrameView& view, const FrameMeasure& measure);

}  // namespace squirmaloo
