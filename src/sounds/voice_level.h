// How loud each of the game's sounds plays, for every front end's mixer. Every file has one voice
// (a file played again restarts), so at most kGameSoundCount sounds ever sound at once, and at a
// death three of them start within a few milliseconds. Each voice is kept under that share of
// full scale, with a margin for the overshoot of resampling the files to the device's rate: no
// combination of them can reach full scale, however loud the files themselves are.
#pragma once

#include "sounds/game_sounds.h"

namespace squirmaloo {

// The volume goes in eight steps, 1 the quietest heard, kVolumeSteps full.
inline constexpr int kVolumeSteps = 8;

// Levels are in 128ths of full scale, the mixer's own unit.
inline constexpr int kFullLevel = 128;
// Each voice's share of full scale less a margin of 3/128: all of them together stay 3/128 a voice
// below full scale before resampling (for four sounds, 29/128 each and at most 0.906 in all).
inline constexpr int kVoiceLevel = kFullLevel / kGameSoundCount - 3;
static_assert(kVoiceLevel > 0, "too many sounds to mix each above silence");

// A voice's level at a volume step: even steps of loudness up to kVoiceLevel at kVolumeSteps, the
// nearest whole 128ths; none while muted. A muted sound still plays, unheard.
constexpr int VoiceLevel(int step, bool muted) {
  return muted ? 0 : (kVoiceLevel * step + kVolumeSteps / 2) / kVolumeSteps;
}

}  // namespace squirmaloo
