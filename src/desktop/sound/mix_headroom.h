// How loud each sound is mixed. Every file the game plays has one voice (a file played again
// restarts), so at most as many sounds as the game has (kGameSoundCount) ever sound at once, and
// at a death three of them start within a few milliseconds. Each voice is therefore kept under
// that share of full scale, with a margin for the overshoot of resampling the files to the
// device's rate: no combination of them can reach full scale, however loud the files themselves are.
#pragma once

#include <SDL_mixer.h>

#include "desktop/settings/settings.h"
#include "sounds/game_sounds.h"

namespace squirmaloo {

constexpr int kMostVoicesAtOnce = kGameSoundCount;
// Each voice's share of full scale less a margin of 3/128: all of them together stay 3/128 a voice
// below full scale before resampling (for four sounds, 29/128 each and at most 0.906 in all).
constexpr int kVoiceVolume = MIX_MAX_VOLUME / kMostVoicesAtOnce - 3;
static_assert(kVoiceVolume > 0, "too many sounds to mix each above silence");

// The mixer's master volume at a volume step: even steps of loudness up to kVoiceVolume at
// kVolumeSteps, the nearest the mixer's whole numbers allow; none while muted. A muted sound
// still plays, unheard.
constexpr int MixVolume(int step, bool muted) {
  return muted ? 0 : (kVoiceVolume * step + kVolumeSteps / 2) / kVolumeSteps;
}

}  // namespace squirmaloo
