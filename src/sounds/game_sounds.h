// The game's sound effects, the one list of them: each file's name, as the handlers play it and
// both front ends load it, and how tools/make_sounds.cpp synthesises it. Everything else that
// names the sounds takes them from here: the build installs these files (CMakeLists.txt reads
// each name from the line that begins with `.file_name =`, so it keeps a line of its own), the
// manual page lists them, the page fetches them, and the mixers keep headroom for this many
// voices. A new sound is its entry here, in kGameSounds too, and the handler that plays it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace squirmaloo {

// What a part of a sound is made of.
enum class SoundSource {
  kTone,       // a sine at from_hz
  kGlide,      // a sine gliding evenly from from_hz to to_hz over the whole sound
  kNoise,      // white noise
  kSoftNoise,  // white noise through a one-pole low-pass, so it rumbles instead of hissing
};

// One part of a sound: level * source * e^(-decay * seconds). Every noise starts from the same
// seed, so every build writes the same files.
struct SoundPart {
  SoundSource source = SoundSource::kTone;
  double level = 0;      // no part at 0
  double from_hz = 0;
  double to_hz = 0;      // glides only
  double smoothing = 0;  // soft noise only: how far the low-pass moves toward each new value
  double decay = 0;      // per second
};

inline constexpr std::size_t kMostSoundParts = 4;

// A sound effect: its parts summed, then shaped as a whole. The synthesiser fades both ends and
// scales each file to the same peak.
struct GameSound {
  const char* file_name = "";
  double seconds = 0;
  std::array<SoundPart, kMostSoundParts> parts{};
  double decay = 0;      // of the sum, per second
  double rattle_hz = 0;  // the sum swells from silence to full and back this often (0: steady)
};

// A worm bitten in two: a falling whistle with a crack at its start.
inline constexpr GameSound kSplitSound = {
    .file_name = "split.wav",
    .seconds = 0.16,
    .parts = {{{.source = SoundSource::kGlide, .level = 0.45, .from_hz = 1400, .to_hz = 260},
               {.source = SoundSource::kNoise, .level = 0.2, .decay = 60}}},
    .decay = 8,
};

// Food eaten: a rising chirp with a bright ping.
inline constexpr GameSound kEatSound = {
    .file_name = "eat.wav",
    .seconds = 0.12,
    .parts = {{{.source = SoundSource::kGlide, .level = 0.5, .from_hz = 520, .to_hz = 1040},
               {.source = SoundSource::kTone, .level = 0.15, .from_hz = 1560, .decay = 30}}},
};

// One pass of the worms' shaking before the end: a rattle.
inline constexpr GameSound kShakeSound = {
    .file_name = "shake.wav",
    .seconds = 0.09,
    .parts = {{{.source = SoundSource::kSoftNoise, .level = 0.9, .smoothing = 0.12},
               {.source = SoundSource::kTone, .level = 0.3, .from_hz = 110}}},
    .rattle_hz = 45,
};

// The worms blown up: a blast over a falling thump.
inline constexpr GameSound kPopSound = {
    .file_name = "pop.wav",
    .seconds = 0.6,
    .parts = {{{.source = SoundSource::kSoftNoise, .level = 1.4, .smoothing = 0.08, .decay = 6},
               {.source = SoundSource::kGlide, .level = 0.5, .from_hz = 140, .to_hz = 40, .decay = 9}}},
};

// Every sound the game plays, and the files it ships.
inline constexpr std::array kGameSounds = {kSplitSound, kEatSound, kShakeSound, kPopSound};
inline constexpr int kGameSoundCount = static_cast<int>(kGameSounds.size());

// Each file has one voice, so the count of voices is the count of sounds only if no two share a name.
constexpr bool FileNamesDiffer() {
  for (std::size_t i = 0; i < kGameSounds.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (std::string_view(kGameSounds[i].file_name) == kGameSounds[j].file_name) return false;
    }
  }
  return true;
}
static_assert(FileNamesDiffer(), "two game sounds share a file name");

}  // namespace squirmaloo
