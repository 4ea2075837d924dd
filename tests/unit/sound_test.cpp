// The sound service on SDL's disk audio driver: every test plays into a raw file and reads back
// what reached the output (signed 16-bit stereo samples).
#include "desktop/sound/sound.h"

#include "desktop/sound/voice_mix.h"
#include "sounds/voice_level.h"
#include "support/disk_audio.h"
#include "support/wav_file.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace squirmaloo {
namespace {

namespace fs = std::filesystem;

constexpr int kOutputRate = 44100;  // the rate the device is asked for

// A PCM WAV of any header: the bytes of its data chunk are `data_bytes` copies of `fill`.
void WriteRawWav(const fs::path& path, std::uint32_t rate, std::uint16_t bits, std::uint16_t channels,
                 std::uint32_t data_bytes, char fill) {
  std::ofstream out(path, std::ios::binary);
  out << testing::WavHeader(1, channels, rate, bits, data_bytes);
  const std::string chunk(1 << 16, fill);
  for (std::uint32_t left = data_bytes; left > 0;) {
    const std::uint32_t n = std::min<std::uint32_t>(left, static_cast<std::uint32_t>(chunk.size()));
    out.write(chunk.data(), n);
    left -= n;
  }
}

// A mono 16-bit WAV holding one constant value: two voices of it add up, one voice does not.
void WriteConstantWav(const fs::path& path, std::int16_t value, double seconds) {
  const int rate = 44100;
  testing::WriteMonoWav(path, rate,
                        std::vector<std::int16_t>(static_cast<std::size_t>(seconds * rate), value));
}

// The loudest a file can be: a full-scale square wave, at the shipped sounds' rate so that the
// mixer resamples it, with the overshoot that brings.
void WriteFullScaleSquareWav(const fs::path& path, int half_period) {
  const int rate = 22050;
  std::vector<std::int16_t> samples(rate / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = (i / static_cast<std::size_t>(half_period)) % 2 == 0 ? 32767 : -32768;
  }
  testing::WriteMonoWav(path, rate, samples);
}

// What one voice's level becomes in the mix.
constexpr double kGain = static_cast<double>(kVoiceLevel) / kFullVolume;

class DiskAudio : public testing::DiskAudioFolder {
 protected:
  // How long the output was not silent, in milliseconds.
  static double LoudMilliseconds(const std::vector<std::int16_t>& samples, double threshold) {
    const auto loud = [&](std::int16_t s) { return std::abs(static_cast<int>(s)) > threshold; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
    if (first == samples.end()) return 0;
    return 1000.0 * static_cast<double>((samples.rend() - last) - (first - samples.begin())) /
           kOutputRate;
  }

  // A tone of 8000 played beside files that cannot be played: it is heard, alone and whole, so
  // the silence is theirs and not that of a service that plays nothing.
  static void ExpectOnlyTheToneHeard(const std::vector<std::int16_t>& out, double milliseconds) {
    EXPECT_NEAR(Peak(out), 8000 * kGain, 400 * kGain);
    EXPECT_NEAR(LoudMilliseconds(out, 4000 * kGain), milliseconds, 30);
  }
};

// Each shipped sound, alone: how long it sounds, and that the mix's headroom still leaves it
// loud, far above the silence around it.
TEST_F(DiskAudio, EveryShippedSoundReachesTheOutputClearly) {
  const struct {
    const char* file;
    double milliseconds;
  } sounds[] = {{"eat.wav", 120}, {"split.wav", 160}, {"shake.wav", 90}, {"pop.wav", 600}};
  for (const auto& sound_case : sounds) {
    fs::copy_file(fs::path(SOUNDS_DIR) / sound_case.file, folder_ / sound_case.file);
  }
  for (const auto& sound_case : sounds) {
    fs::remove(folder_ / "out.raw");
    {
      Sound sound;
      sound.Play(sound_case.file);
      SDL_Delay(static_cast<std::uint32_t>(sound_case.milliseconds) + 300);
    }
    const std::vector<std::int16_t> out = Output();
    // A fifth of full scale is 14 dB down; the noise floor of 16 bits is 96 dB down.
    EXPECT_GT(Peak(out), 32767 / 5) << sound_case.file;
    EXPECT_NEAR(LoudMilliseconds(out, 30), sound_case.milliseconds, 30) << sound_case.file;
  }
}

// The worst a death can bring: four voices, every one as loud as a file can be, at once.
TEST_F(DiskAudio, FourLoudestFilesTogetherStayBelowFullScale) {
  const char* files[] = {"eat.wav", "split.wav", "shake.wav", "pop.wav"};
  int half_period = 11;
  for (const char* file : files) WriteFullScaleSquareWav(folder_ / file, half_period++);
  {
    Sound sound;
    for (const char* file : files) sound.Play(file);
    SDL_Delay(700);
  }
  const std::vector<std::int16_t> out = Output();
  EXPECT_LT(Peak(out), 32767);
  // The four did sound together: more than three voices' worth at their loudest.
  EXPECT_GT(Peak(out), 3 * 32767 * kGain);
}

// A pattern of plays and what the output must show. A step plays a file, ends the handler,
// waits, or ships the game's pop.wav into the folder; the files are written first and, where the
// pattern says, loaded before any step, so a play meets a loaded file.
struct Step {
  enum Kind { kPlay, kHandlerDone, kWait, kShipPop } kind;
  const char* file = nullptr;
  std::uint32_t milliseconds = 0;
};
Step Play(const char* file) { return {Step::kPlay, file}; }
Step HandlerDone() { return {Step::kHandlerDone}; }
Step Wait(std::uint32_t milliseconds) { return {Step::kWait, nullptr, milliseconds}; }
Step ShipPop() { return {Step::kShipPop}; }

struct Tone {
  const char* file;
  std::int16_t value;
  double seconds;
};

struct PlayPattern {
  const char* name;
  std::vector<Tone> tones;
  bool loaded_first;
  std::vector<Step> steps;
  // The output's peak within [low, high], and how long it is louder than half a tone of 8000
  // (as many milliseconds as given, within the tolerance; or more, when the tolerance is 0).
  double peak_low, peak_high;
  double loud_milliseconds, loud_tolerance;
};

// GoogleTest prints a case by these, instead of its bytes.
void PrintTo(const Step& step, std::ostream* out) {
  switch (step.kind) {
    case Step::kPlay: *out << "play " << step.file; break;
    case Step::kHandlerDone: *out << "handler done"; break;
    case Step::kWait: *out << "wait " << step.milliseconds << " ms"; break;
    case Step::kShipPop: *out << "ship pop.wav"; break;
  }
}

void PrintTo(const PlayPattern& pattern, std::ostream* out) {
  *out << pattern.name << ": tones";
  if (pattern.tones.empty()) *out << " none";
  const char* between = " ";
  for (const Tone& tone : pattern.tones) {
    *out << between << tone.file << " " << tone.value << " for " << tone.seconds << " s";
    between = ", ";
  }
  *out << (pattern.loaded_first ? "; loaded first" : "; not loaded first") << "; steps";
  between = " ";
  for (const Step& step : pattern.steps) {
    *out << between;
    PrintTo(step, out);
    between = ", ";
  }
  *out << "; peak " << pattern.peak_low << " to " << pattern.peak_high << "; loud ";
  if (pattern.loud_tolerance > 0) {
    *out << pattern.loud_milliseconds << " +- " << pattern.loud_tolerance << " ms";
  } else {
    *out << "over " << pattern.loud_milliseconds << " ms";
  }
}

class DiskAudioPattern : public DiskAudio, public ::testing::WithParamInterface<PlayPattern> {};

TEST_P(DiskAudioPattern, ThePlaysSoundAsTheyShould) {
  const PlayPattern& pattern = GetParam();
  for (const Tone& tone : pattern.tones) WriteConstantWav(folder_ / tone.file, tone.value, tone.seconds);
  {
    Sound sound;
    if (pattern.loaded_first) {
      for (const Tone& tone : pattern.tones) sound.Preload(tone.file);
      sound.WaitUntilLoaded();
    }
    for (const Step& step : pattern.steps) {
      switch (step.kind) {
        case Step::kPlay: sound.Play(step.file); break;
        case Step::kHandlerDone: sound.HandlerDone(); break;
        case Step::kWait: SDL_Delay(step.milliseconds); break;
        case Step::kShipPop: fs::copy_file(fs::path(SOUNDS_DIR) / "pop.wav", folder_ / "pop.wav"); break;
      }
    }
  }
  const std::vector<std::int16_t> out = Output();
  EXPECT_GE(Peak(out), pattern.peak_low);
  EXPECT_LE(Peak(out), pattern.peak_high);
  const double loud = LoudMilliseconds(out, 4000 * kGain);
  if (pattern.loud_tolerance > 0) {
    EXPECT_NEAR(loud, pattern.loud_milliseconds, pattern.loud_tolerance);
  } else {
    EXPECT_GT(loud, pattern.loud_milliseconds);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Plays, DiskAudioPattern,
    ::testing::Values(
        // Played again while still playing, in another handler: restarted, never two voices,
        // and the second play runs its whole length.
        PlayPattern{"AFileStillPlayingRestartsInsteadOfAddingAVoice", {{"tone.wav", 8000, 0.5}}, false,
                    {Play("tone.wav"), HandlerDone(), Wait(200), Play("tone.wav"), Wait(800)},
                    7600 * kGain, 8400 * kGain, 620, 0},
        PlayPattern{"DifferentFilesPlayTogether", {{"a.wav", 8000, 0.5}, {"b.wav", 8000, 0.5}}, false,
                    {Play("a.wav"), Play("b.wav"), Wait(700)}, 15200 * kGain, 16800 * kGain, 0, 0},
        // Both plays in one handler meet a loaded file: started once.
        PlayPattern{"ARunOfPlaysInOneHandlerStartsTheFileOnce", {{"tone.wav", 8000, 0.5}}, true,
                    {Play("tone.wav"), Wait(200), Play("tone.wav"), Wait(800)}, 0, 32767, 500, 60},
        PlayPattern{"AnotherFileBetweenEndsTheRun", {{"tone.wav", 8000, 0.5}, {"other.wav", 1, 0.1}}, true,
                    {Play("tone.wav"), Wait(200), Play("other.wav"), Play("tone.wav"), Wait(800)},
                    0, 32767, 620, 0},
        PlayPattern{"AFileMissingAtFirstIsPlayedOnceItAppears", {}, false,
                    {Play("pop.wav"), HandlerDone(), Wait(150), ShipPop(), Play("pop.wav"), Wait(800)},
                    4000 * kGain + 1, 32767, 0, 0}),
    [](const ::testing::TestParamInfo<PlayPattern>& info) { return std::string(info.param.name); });

TEST_F(DiskAudio, MissingOrCorruptFilesAreSilentlyNothing) {
  std::ofstream(folder_ / "eat.wav") << "this is no sound";
  WriteConstantWav(folder_ / "tone.wav", 8000, 0.2);
  {
    Sound sound;
    // Loaded first, so the silence is that of files that failed, not of files not yet read.
    for (const char* name : {"eat.wav", "split.wav", "../split.wav", "tone.wav"}) sound.Preload(name);
    sound.WaitUntilLoaded();
    sound.Play("eat.wav");
    sound.Play("split.wav");
    sound.Play("../split.wav");
    sound.Play("tone.wav");
    SDL_Delay(500);
  }
  ExpectOnlyTheToneHeard(Output(), 200);
}

// Each case makes eat.wav unloadable, plays it, then changes it (or not) and plays it again.
struct Change {
  const char* name;
  bool new_size;
  bool new_time;
  bool tried_again;
};

void PrintTo(const Change& change, std::ostream* out) {
  *out << change.name << ": " << (change.new_size ? "new size" : "same size") << ", "
       << (change.new_time ? "new time" : "same time") << ", "
       << (change.tried_again ? "read again" : "not read again");
}

class DiskAudioRetry : public DiskAudio, public ::testing::WithParamInterface<Change> {};

TEST_P(DiskAudioRetry, AFileThatFailedIsReadAgainOnlyOnceItHasChanged) {
  const fs::path eat = folder_ / "eat.wav";
  std::ofstream(eat) << std::string(4000, 'x');
  const auto when = fs::last_write_time(eat);
  Sound sound;
  sound.Play("eat.wav");
  sound.WaitUntilLoaded();
  ASSERT_EQ(sound.load_attempts(), 1u);
  for (int play = 0; play < 50; ++play) {
    sound.HandlerDone();
    sound.Play("eat.wav");
  }
  sound.WaitUntilLoaded();
  EXPECT_EQ(sound.load_attempts(), 1u) << "read again although unchanged";

  // A real sound, of the old size or not; the time set back unless it is to change.
  WriteConstantWav(eat, 8000, 0.1);
  if (!GetParam().new_size) fs::resize_file(eat, 4000);  // still a valid sound, cut short
  fs::last_write_time(eat, GetParam().new_time ? when + std::chrono::seconds(2) : when);
  ASSERT_EQ(fs::file_size(eat) != 4000, GetParam().new_size);
  sound.HandlerDone();
  sound.Play("eat.wav");
  sound.WaitUntilLoaded();
  EXPECT_EQ(sound.load_attempts(), GetParam().tried_again ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Changes, DiskAudioRetry,
                         ::testing::Values(Change{"nothing", false, false, false},
                                           Change{"size", true, false, true},
                                           Change{"time", false, true, true},
                                           Change{"both", true, true, true}),
                         [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(DiskAudio, AFileChangedAfterFailingIsHeard) {
  std::ofstream(folder_ / "eat.wav") << "this is no sound";
  {
    Sound sound;
    sound.Play("eat.wav");
    sound.WaitUntilLoaded();
    WriteConstantWav(folder_ / "eat.wav", 8000, 0.2);
    sound.HandlerDone();
    sound.Play("eat.wav");
    SDL_Delay(500);
  }
  EXPECT_NEAR(Peak(Output()), 8000 * kGain, 400 * kGain);
}

// Headers that make a careless loader overflow its buffer (a rate of 1 Hz, or a size that
// wraps once converted) or allocate a gigabyte: refused, silently, and the game goes on.
TEST_F(DiskAudio, WavsWhoseDecodedSizeIsOutOfBoundsAreSilentlyNothing) {
  WriteRawWav(folder_ / "eat.wav", 1, 8, 1, 219131, '\x10');
  WriteRawWav(folder_ / "split.wav", 1, 8, 1, 1000, '\x10');
  WriteRawWav(folder_ / "shake.wav", 8000, 8, 1, 44739243, '\x10');
  WriteRawWav(folder_ / "pop.wav", 3999, 16, 1, 8000, '\x10');
  WriteConstantWav(folder_ / "tone.wav", 8000, 0.2);
  const char* files[] = {"eat.wav", "split.wav", "shake.wav", "pop.wav", "tone.wav"};
  {
    Sound sound;
    for (const char* file : files) sound.Preload(file);
    sound.WaitUntilLoaded();
    for (const char* file : files) sound.Play(file);
    SDL_Delay(500);
  }
  ExpectOnlyTheToneHeard(Output(), 200);
}

// Files that never end, block or are too large are refused without holding anything up.
TEST_F(DiskAudio, EndlessBlockingAndOversizedFilesAreSilentAndReturnAtOnce) {
  fs::create_symlink("/dev/zero", folder_ / "eat.wav");
  fs::create_symlink("/dev/urandom", folder_ / "split.wav");
  ASSERT_EQ(mkfifo((folder_ / "shake.wav").c_str(), 0600), 0);
  std::ofstream(folder_ / "pop.wav").close();
  fs::resize_file(folder_ / "pop.wav", 65 * 1024 * 1024);
  fs::create_directory(folder_ / "folder.wav");
  WriteConstantWav(folder_ / "tone.wav", 8000, 0.2);
  {
    Sound sound;
    sound.Preload("tone.wav");
    sound.WaitUntilLoaded();
    for (const char* name : {"eat.wav", "split.wav", "shake.wav", "pop.wav", "folder.wav"}) sound.Play(name);
    sound.Play("tone.wav");
    sound.WaitUntilLoaded();
    EXPECT_EQ(sound.load_attempts(), 6u);  // the tone's and the five refused
    SDL_Delay(500);
  }
  ExpectOnlyTheToneHeard(Output(), 200);
}

}  // namespace
}  // namespace squirmaloo
