// The sound service on SDL's disk audio driver: every test plays into a raw file and reads back
// what reached the output (signed 16-bit stereo samples).
#include "desktop/sound.h"

#include "desktop/mix_headroom.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace squirmaloo {
namespace {

namespace fs = std::filesystem;

constexpr int kOutputRate = 44100;  // MIX_DEFAULT_FREQUENCY

// A mono 16-bit WAV of the given samples.
void WriteWav(const fs::path& path, int rate, const std::vector<std::int16_t>& samples) {
  const auto count = static_cast<std::uint32_t>(samples.size());
  std::ofstream out(path, std::ios::binary);
  auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  put32(36 + count * 2);
  out << "WAVEfmt ";
  put32(16);
  put16(1);
  put16(1);
  put32(static_cast<std::uint32_t>(rate));
  put32(static_cast<std::uint32_t>(rate) * 2);
  put16(2);
  put16(16);
  out << "data";
  put32(count * 2);
  for (std::int16_t s : samples) put16(static_cast<std::uint16_t>(s));
}

// A mono 16-bit WAV holding one constant value: two voices of it add up, one voice does not.
void WriteConstantWav(const fs::path& path, std::int16_t value, double seconds) {
  const int rate = 44100;
  WriteWav(path, rate, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * rate), value));
}

// The loudest a file can be: a full-scale square wave, at the shipped sounds' rate so that the
// mixer resamples it, with the overshoot that brings.
void WriteFullScaleSquareWav(const fs::path& path, int half_period) {
  const int rate = 22050;
  std::vector<std::int16_t> samples(rate / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = (i / static_cast<std::size_t>(half_period)) % 2 == 0 ? 32767 : -32768;
  }
  WriteWav(path, rate, samples);
}

// What one voice's level becomes in the mix.
constexpr double kGain = static_cast<double>(kVoiceVolume) / MIX_MAX_VOLUME;

class DiskAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("squirmaloo-sound-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
    previous_ = fs::current_path();
    fs::current_path(folder_);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder_ / "out.raw").c_str(), 1);
    ASSERT_EQ(SDL_Init(0), 0);
  }
  void TearDown() override {
    SDL_Quit();
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

  // Samples of the left channel written so far; the Sound must have been closed first.
  std::vector<std::int16_t> Output() const {
    std::ifstream in(folder_ / "out.raw", std::ios::binary);
    std::vector<std::int16_t> left;
    std::int16_t frame[2];
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) left.push_back(frame[0]);
    return left;
  }

  static int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
  }

  // How long the output was not silent, in milliseconds.
  static double LoudMilliseconds(const std::vector<std::int16_t>& samples, double threshold) {
    const auto loud = [&](std::int16_t s) { return std::abs(static_cast<int>(s)) > threshold; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
    if (first == samples.end()) return 0;
    return 1000.0 * static_cast<double>((samples.rend() - last) - (first - samples.begin())) /
           kOutputRate;
  }

  fs::path folder_;
  fs::path previous_;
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

TEST_F(DiskAudio, PlayingAFileStillPlayingRestartsItInsteadOfAddingAVoice) {
  WriteConstantWav(folder_ / "tone.wav", 8000, 0.5);
  {
    Sound sound;
    sound.Play("tone.wav");
    SDL_Delay(200);
    sound.Play("tone.wav");
    SDL_Delay(800);
  }
  const std::vector<std::int16_t> out = Output();
  EXPECT_NEAR(Peak(out), 8000 * kGain, 400 * kGain);   // never two voices at once
  EXPECT_GT(LoudMilliseconds(out, 4000 * kGain), 620);  // the second play ran its whole length
}

TEST_F(DiskAudio, DifferentFilesPlayTogether) {
  WriteConstantWav(folder_ / "a.wav", 8000, 0.5);
  WriteConstantWav(folder_ / "b.wav", 8000, 0.5);
  {
    Sound sound;
    sound.Play("a.wav");
    sound.Play("b.wav");
    SDL_Delay(700);
  }
  EXPECT_NEAR(Peak(Output()), 16000 * kGain, 800 * kGain);
}

TEST_F(DiskAudio, MissingOrCorruptFilesAreSilentlyNothing) {
  std::ofstream(folder_ / "eat.wav") << "this is no sound";
  {
    Sound sound;
    sound.Play("eat.wav");
    sound.Play("split.wav");
    sound.Play("../split.wav");
    SDL_Delay(300);
  }
  EXPECT_EQ(Peak(Output()), 0);
}

TEST_F(DiskAudio, AFileMissingAtFirstIsPlayedOnceItAppears) {
  {
    Sound sound;
    sound.Play("pop.wav");
    SDL_Delay(150);
    fs::copy_file(fs::path(SOUNDS_DIR) / "pop.wav", folder_ / "pop.wav");
    sound.Play("pop.wav");
    SDL_Delay(800);
  }
  EXPECT_GT(Peak(Output()), 4000 * kGain);
}

}  // namespace
}  // namespace squirmaloo
