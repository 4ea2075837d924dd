// Turning a sound file's bytes into PCM in the audio device's own format, so that the mixing
// only ever adds samples. libsndfile reads the WAV; only rates, channel counts and encodings a
// sound effect can have are taken, and the decoded size is bounded before anything is allocated
// for it. Only the chunks that say how to play the file reach libsndfile: it loops for ever on
// some malformed metadata chunks (LIST), which playing never needs. Called by the sound bank's loading thread; no video or event call is made here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace squirmaloo {

// What the device plays: an SDL_AudioFormat, its rate and its channels, as it was opened with.
struct MixerFormat {
  int rate = 44100;
  std::uint16_t format = 0;
  int channels = 2;
};

inline constexpr int kLowestSoundRate = 4000;
inline constexpr int kHighestSoundRate = 192000;
inline constexpr int kMostSoundChannels = 8;
// 47 seconds at 44.1 kHz stereo, far past any sound effect.
inline constexpr std::size_t kMaxDecodedSoundBytes = 8u * 1024 * 1024;
// The conversion works in place in one buffer, larger than its result while it resamples.
inline constexpr std::size_t kMaxConversionBytes = 64u * 1024 * 1024;

// The samples ready to play on the device, or nothing when the bytes are not a WAV file the game
// plays (not a RIFF WAVE file, an odd rate, encoding or channel count, a chunk before the data
// larger than the file, empty, or too large once decoded).
std::optional<std::vector<std::uint8_t>> DecodeSound(std::string_view bytes, const MixerFormat& to);

}  // namespace squirmaloo
