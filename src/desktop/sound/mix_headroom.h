// How loud each sound is mixed by the game's own mixer (voice_mix.h): the game's voice levels
// (sounds/voice_level.h) in the mixer's units, which are the same 128ths of full scale.
#pragma once

#include "desktop/sound/voice_mix.h"
#include "sounds/voice_level.h"

namespace squirmaloo {

static_assert(kFullVolume == kFullLevel, "the mixer's full scale is no longer 128ths");

inline constexpr int kVoiceVolume = kVoiceLevel;

// The mixer's master volume at a volume step.
constexpr int MixVolume(int step, bool muted) { return VoiceLevel(step, muted); }

}  // namespace squirmaloo
