// How loud each sound is mixed. The game plays four files and every file has one voice (a file
// played again restarts), so at most four sounds ever sound at once, and at a death three of them
// start within a few milliseconds. Each voice is therefore kept under a quarter of full scale,
// with a margin for the overshoot of resampling the files to the device's rate: no combination
// of the four can reach full scale, however loud the files themselves are.
#pragma once

#include "desktop/sound/voice_mix.h"

#include "desktop/settings/settings.h"

namespace squirmaloo {

constexpr int kMostVoicesAtOnce = 4;
// 29/128 of each file's level: four voices at most 0.906 of full scale before resampling.
constexpr int kVoiceVolume = kFullVolume / kMostVoicesAtOnce - 3;

// The mixer's master volume at a volume step: even steps of loudness up to kVoiceVolume at
// kVolumeSteps, the nearest the mixer's whole numbers allow; none while muted. A muted sound
// still plays, unheard.
constexpr int MixVolume(int step, bool muted) {
  return muted ? 0 : (kVoiceVolume * step + kVolumeSteps / 2) / kVolumeSteps;
}

}  // namespace squirmaloo
