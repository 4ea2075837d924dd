// The sound's state in the canvas's top right corner, as the desktop game draws it: while muted
// a small speaker struck through; for a moment after the player changes the volume or mutes,
// the speaker with the volume's steps as bars, filled up to the step it is at. Shapes only.
#pragma once

namespace squirmaloo {

// The volume goes in eight steps, 1 the quietest heard, kVolumeSteps full.
inline constexpr int kVolumeSteps = 8;

struct SoundMark {
  int volume = kVolumeSteps;
  bool muted = false;
  bool notice = false;  // the volume was changed a moment ago
};

// Draws it over the frame, `factor` times its size at 96 dpi, if there is anything to draw.
void DrawSoundMark(const SoundMark& mark, int width, double factor);

}  // namespace squirmaloo
