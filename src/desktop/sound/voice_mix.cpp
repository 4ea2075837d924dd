/*
 * Sums the voices in blocks through a fixed stack buffer, so mixing allocates nothing: 600 samples
 * take rounds of 256, 256 and 88.
 */
#include "desktop/sound/voice_mix.h"

#include <algorithm>
#include <cstdint>

namespace squirmaloo {

void MixVoices(std::span<Voice> voices, int volume, std::span<std::int16_t> out) {
  // 32 bits hold the sum of any number of voices the game has (each at most 2^15).
  std::int32_t sums[256];
  for (std::size_t done = 0; done < out.size();) {
    const std::size_t n = std::min(out.size() - done, std::size(sums));
    std::fill_n(sums, n, 0);
    for (Voice& voice : voices) {
      if (voice.at >= voice.samples.size()) continue;
      const std::size_t taken = std::min(n, voice.samples.size() - voice.at);
      const std::int16_t* from = voice.samples.data() + voice.at;
      for (std::size_t i = 0; i < taken; ++i) sums[i] += from[i] * volume / kFullVolume;
      voice.at += taken;
    }
    for (std::size_t i = 0; i < n; ++i) {
      // Clipped only once every voice is added: 30000 + 10000 - 10000 gives 30000, where clipping
      // at each step would give 22767.
      out[done + i] = static_cast<std::int16_t>(std::clamp<std::int32_t>(sums[i], INT16_MIN, INT16_MAX));
    }
    done += n;
  }
  // A finished voice lets go of its span, so it keeps no pointer into the samples.
  for (Voice& voice : voices) {
    if (voice.at >= voice.samples.size()) voice = Voice{};
  }
}

}  // namespace squirmaloo
