// What the game keeps for the player between runs: the sound's volume and whether it is muted,
// whether the help veil has been seen, the window's last size, and the keys that steer. Plain values; reading and
// writing them as text is settings_text.h, the file they live in settings_file.h.
#pragma once

#include <optional>

#include "sounds/voice_level.h"  // kVolumeSteps
#include "session/steering_keys.h"

namespace squirmaloo {

// The client area's size in pixels at 96 dpi, so the window keeps its size on the screen when
// the screen's scale changes between runs.
struct WindowPoints {
  int width = 0;
  int height = 0;
  bool operator==(const WindowPoints&) const = default;
};

// The least and the most a kept size may be; the window is still fitted to the screen.
inline constexpr int kLeastKeptPoints = 100;
inline constexpr int kMostKeptPoints = 16384;

struct Settings {
  int volume = kVolumeSteps;  // 1 to kVolumeSteps
  bool muted = false;
  bool help_seen = false;
  // The last size while the window was neither fullscreen nor maximised; none yet at first.
  std::optional<WindowPoints> window;
  // The keys that turn the worms, the arrows unless the player names others.
  SteeringKeys keys;
  bool operator==(const Settings&) const = default;
};

}  // namespace squirmaloo
