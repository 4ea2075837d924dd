// Mixing the game's voices into one buffer of the device: every voice playing adds its next
// samples, scaled by the volume, and the sum is clipped to 16 bits. Plain code: SDL's audio
// callback calls it with the device locked, and the tests call it alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "sounds/voice_level.h"

namespace squirmaloo {

// The volume at which a voice is heard as its file holds it: the game's full level, 128ths of
// full scale, as SDL counts volume.
inline constexpr int kFullVolume = kFullLevel;

// One file's sound as it plays: samples in the device's format (signed 16-bit, its channels
// interleaved), and how far it has got. The samples belong to the sound bank.
struct Voice {
  std::span<const std::int16_t> samples;  // empty: silent
  std::size_t at = 0;
};

// Writes into `out` the sum of every playing voice's next out.size() samples, each scaled by
// volume / kFullVolume (rounded toward zero, as SDL's own mixing does), and moves the voices
// on; a voice that reaches its end falls silent. Volume 0 writes silence.
void MixVoices(std::span<Voice> voices, int volume, std::span<std::int16_t> out);

}  // namespace squirmaloo
