// Turning a sound file's bytes into PCM in the audio device's own format, so that the mixing
// only ever adds samples. libsndfile reads the WAV; only rates, channel counts and encodings a
// sound effect can have are taken, and the sound's length is bounded before anything is
// allocated for it. Only the chunks that say how to play the file reach libsndfile: it loops for
// ever on some malformed metadata chunks (LIST), which playing never needs. Called by the sound
// bank's loading thread; no video or event call is made here.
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
// The longest sound taken, the one bound on a sound besides the three above: 2^21 frames at
// 44.1 kHz (47.5 s, what 8 MB hold at 16-bit stereo), and as long in time at every other rate,
// far past any sound effect. Every sound within these limits plays, whatever its rate and
// channels and whatever the device's format: it is converted a piece at a time, so its decoding
// takes no more than its result and a piece.
inline constexpr std::uint64_t kLongestSoundFrames = std::uint64_t{1} << 21;
inline constexpr std::uint64_t kLongestSoundRate = 44100;  // the rate kLongestSoundFrames is at

// The most bytes a sound takes once decoded for the device: the longest sound at its rate.
std::size_t MostDecodedBytes(const MixerFormat& to);

// The samples ready to play on the device, or nothing when the bytes are not a WAV file the game
// plays (not a RIFF WAVE file, an odd rate, encoding or channel count, a chunk before the data
// larger than the file, empty, or longer than the longest sound).
std::optional<std::vector<std::uint8_t>> DecodeSound(std::string_view bytes, const MixerFormat& to);

}  // namespace squirmaloo
