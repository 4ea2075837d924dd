// The player's volume and mute as they reach SDL's disk audio driver: each step's level in the
// output, the ratio from one step to the next, and silence while muted.
#include "desktop/sound/mix_headroom.h"
#include "desktop/sound/sound.h"
#include "support/scratch_folder.h"
#include "support/wav_file.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace squirmaloo {
namespace {

namespace fs = std::filesystem;

constexpr std::int16_t kTone = 16000;

// A mono 16-bit WAV at the output's rate holding one constant value for 0.1 s.
void WriteConstantWav(const fs::path& path) {
  testing::WriteMonoWav(path, 44100, std::vector<std::int16_t>(4410, kTone));
}

class Volume : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testing::ScratchFolder("volume");
    fs::create_directories(folder_);
    previous_ = fs::current_path();
    fs::current_path(folder_);
    WriteConstantWav(folder_ / "tone.wav");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    ASSERT_EQ(SDL_Init(0), 0);
  }
  void TearDown() override {
    SDL_Quit();
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

  // The loudest sample of the left channel when the tone plays at this volume, set before the
  // play or (`set_after`) while it is already playing.
  int PeakAt(int step, bool muted, bool set_after = false) {
    const fs::path out = folder_ / ("out-" + std::to_string(step) + (muted ? "-muted" : "") + ".raw");
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    {
      Sound sound;
      sound.Preload("tone.wav");
      sound.WaitUntilLoaded();
      if (!set_after) sound.SetVolume(step, muted);
      sound.Play("tone.wav");
      if (set_after) sound.SetVolume(step, muted);
      SDL_Delay(250);
    }
    std::ifstream in(out, std::ios::binary);
    int peak = 0;
    std::int16_t frame[2];
    bool any = false;
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) {
      peak = std::max(peak, std::abs(static_cast<int>(frame[0])));
      any = true;
    }
    EXPECT_TRUE(any) << "no output at all";
    return peak;
  }

  fs::path folder_;
  fs::path previous_;
};

TEST_F(Volume, EachStepIsAsLoudAsItsShareAndTheRatioFromStepToStepIsMeasured) {
  std::vector<int> peaks(kVolumeSteps + 1, 0);
  for (int step = 1; step <= kVolumeSteps; ++step) {
    peaks[step] = PeakAt(step, false);
    EXPECT_NEAR(peaks[step], kTone * MixVolume(step, false) / double{kFullVolume}, 2) << step;
    // Even steps of loudness: step n is n eighths of full, to the nearest of the mixer's levels.
    const double share = kTone * double{kVoiceVolume} * step / kVolumeSteps / kFullVolume;
    EXPECT_NEAR(peaks[step], share, kTone * 0.5 / kFullVolume + 2) << step;
  }
  EXPECT_NEAR(peaks[kVolumeSteps], kTone * double{kVoiceVolume} / kFullVolume, 2);
  for (int step = 2; step <= kVolumeSteps; ++step) {
    ASSERT_GT(peaks[step - 1], 0) << step - 1;
    const double measured = double(peaks[step]) / peaks[step - 1];
    const double wanted = double(MixVolume(step, false)) / MixVolume(step - 1, false);
    EXPECT_NEAR(measured, wanted, 0.02) << "from step " << step - 1 << " to " << step;
  }
}

TEST_F(Volume, MutedIsSilentAtEveryStepAndSoIsATonePlayingWhenMuted) {
  for (int step : {1, 5, kVolumeSteps}) EXPECT_EQ(PeakAt(step, true), 0) << step;
  EXPECT_EQ(PeakAt(kVolumeSteps, true, true), 0);
}

}  // namespace
}  // namespace squirmaloo
