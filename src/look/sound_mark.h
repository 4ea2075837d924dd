// The sound's state in the top right corner: while muted a small speaker struck through; for a
// moment after the player changes the volume or mutes, the speaker with the volume's steps as
// bars, filled up to the step it is at. Shapes only, no text, at the screen's scale: where the
// plate and each four-cornered shape lie, which every front end fills its own way.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "look/look_rect.h"
#include "sounds/voice_level.h"  // kVolumeSteps

namespace squirmaloo {

struct SoundMark {
  int volume = kVolumeSteps;  // 1 to kVolumeSteps
  bool muted = false;
  bool notice = false;  // the volume was changed a moment ago
};

// The plate under the shapes, 0xRRGGBB and its alpha; the shapes' ink, opaque or, for a volume
// step not reached, faint.
inline constexpr unsigned kSoundPlate = 0xFAF9F5;
inline constexpr int kSoundPlateAlpha = 210;
inline constexpr unsigned kSoundInk = 0x282828;
inline constexpr int kSoundEmptyAlpha = 70;

struct SoundPoint {
  double x = 0;
  double y = 0;
};

// A convex shape of ink, its corners in order, in pixels.
struct SoundQuad {
  std::array<SoundPoint, 4> corners;
  int alpha = 255;
};

struct SoundMarkShapes {
  LookRect plate;
  std::vector<SoundQuad> quads;
};

// Where the mark lies in a shown area `width` pixels wide, `factor` times its size at 96 dpi;
// nothing when there is nothing to draw (not muted and no notice).
std::optional<SoundMarkShapes> SoundMarkLayout(const SoundMark& mark, int width, double factor);

}  // namespace squirmaloo
