// How loud each sound is mixed on SDL_mixer: the game's voice levels (sounds/voice_level.h) in
// the mixer's own units, which are the same 128ths of full scale.
#pragma once

#include <SDL_mixer.h>

#include "sounds/voice_level.h"

namespace squirmaloo {

static_assert(MIX_MAX_VOLUME == kFullLevel, "the mixer's full scale is no longer 128");

inline constexpr int kVoiceVolume = kVoiceLevel;

// The mixer's master volume at a volume step.
constexpr int MixVolume(int step, bool muted) { return VoiceLevel(step, muted); }

}  // namespace squirmaloo
