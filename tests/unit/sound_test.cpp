// The sound service on SDL's disk audio driver: every test plays into a raw file and reads back
// what reached the output (signed 16-bit stereo samples).
#include "desktop/sound/sound.h"

#include "desktop/sound/mix_headroom.h"
#include "support/scratch_folder.h"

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

// A PCM WAV of any header: the bytes of its data chunk are `data_bytes` copies of `fill`.
void WriteRawWav(const fs::path& path, std::uint32_t rate, std::uint16_t bits, std::uint16_t channels,
                 std::uint32_t data_bytes, char fill) {
  std::ofstream out(path, std::ios::binary);
  auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint16_t block = static_cast<std::uint16_t>(channels * bits / 8);
  out << "RIFF";
  put32(36 + data_bytes);
  out << "WAVEfmt ";
  put32(16);
  put16(1);
  put16(channels);
  put32(rate);
  put32(rate * block);
  put16(block);
  put16(bits);
  out << "data";
  put32(data_bytes);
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
    folder_ = testing::ScratchFolder("sound");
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
    sound.HandlerDone();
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
    // Loaded first, so the silence is that of files that failed, not of files not yet read.
    for (const char* name : {"eat.wav", "split.wav", "../split.wav"}) sound.Load(name);
    sound.WaitUntilLoaded();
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
    sound.HandlerDone();
    SDL_Delay(150);
    fs::copy_file(fs::path(SOUNDS_DIR) / "pop.wav", folder_ / "pop.wav");
    sound.Play("pop.wav");
    SDL_Delay(800);
  }
  EXPECT_GT(Peak(Output()), 4000 * kGain);
}

TEST_F(DiskAudio, ARunOfPlaysInOneHandlerStartsTheFileOnce) {
  WriteConstantWav(folder_ / "tone.wav", 8000, 0.5);
  {
    Sound sound;
    // Loaded first, so both plays meet a loaded file: two plays waiting for it would start once
    // however runs were held.
    sound.Load("tone.wav");
    sound.WaitUntilLoaded();
    sound.Play("tone.wav");
    SDL_Delay(200);
    sound.Play("tone.wav");  // the same handler still: not started again
    SDL_Delay(800);
  }
  EXPECT_NEAR(LoudMilliseconds(Output(), 4000 * kGain), 500, 60);
}

TEST_F(DiskAudio, AnotherFileBetweenEndsTheRun) {
  WriteConstantWav(folder_ / "tone.wav", 8000, 0.5);
  WriteConstantWav(folder_ / "other.wav", 1, 0.1);
  {
    Sound sound;
    sound.Load("tone.wav");
    sound.Load("other.wav");
    sound.WaitUntilLoaded();
    sound.Play("tone.wav");
    SDL_Delay(200);
    sound.Play("other.wav");
    sound.Play("tone.wav");  // a new run: started again
    SDL_Delay(800);
  }
  EXPECT_GT(LoudMilliseconds(Output(), 4000 * kGain), 620);
}

// Each case makes eat.wav unloadable, plays it, then changes it (or not) and plays it again.
struct Change {
  const char* name;
  bool new_size;
  bool new_time;
  bool tried_again;
};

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

// Headers that make SDL_mixer's own loader overflow its buffer (a rate of 1 Hz, or a size that
// wraps once converted) or allocate a gigabyte: refused, silently, and the game goes on.
TEST_F(DiskAudio, WavsWhoseDecodedSizeIsOutOfBoundsAreSilentlyNothing) {
  WriteRawWav(folder_ / "eat.wav", 1, 8, 1, 219131, '\x10');
  WriteRawWav(folder_ / "split.wav", 1, 8, 1, 1000, '\x10');
  WriteRawWav(folder_ / "shake.wav", 8000, 8, 1, 44739243, '\x10');
  WriteRawWav(folder_ / "pop.wav", 3999, 16, 1, 8000, '\x10');
  const char* files[] = {"eat.wav", "split.wav", "shake.wav", "pop.wav"};
  {
    Sound sound;
    for (const char* file : files) sound.Load(file);
    sound.WaitUntilLoaded();
    for (const char* file : files) sound.Play(file);
    SDL_Delay(300);
  }
  EXPECT_EQ(Peak(Output()), 0);
}

// Files that never end, block or are too large are refused without holding anything up.
TEST_F(DiskAudio, EndlessBlockingAndOversizedFilesAreSilentAndReturnAtOnce) {
  fs::create_symlink("/dev/zero", folder_ / "eat.wav");
  fs::create_symlink("/dev/urandom", folder_ / "split.wav");
  ASSERT_EQ(mkfifo((folder_ / "shake.wav").c_str(), 0600), 0);
  std::ofstream(folder_ / "pop.wav").close();
  fs::resize_file(folder_ / "pop.wav", 65 * 1024 * 1024);
  fs::create_directory(folder_ / "folder.wav");
  {
    Sound sound;
    for (const char* name : {"eat.wav", "split.wav", "shake.wav", "pop.wav", "folder.wav"}) sound.Play(name);
    sound.WaitUntilLoaded();
    EXPECT_EQ(sound.load_attempts(), 5u);
    SDL_Delay(200);
  }
  EXPECT_EQ(Peak(Output()), 0);
}

}  // namespace
}  // namespace squirmaloo
