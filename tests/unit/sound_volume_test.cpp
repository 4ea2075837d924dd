// The player's volume and mute as they reach SDL's disk audio driver: each step's level in the
// output, the ratio from one step to the next, and silence while muted.
#include "desktop/sound/sound.h"
#include "desktop/sound/voice_mix.h"
#include "sounds/voice_level.h"
#include "support/disk_audio.h"
#include "support/wav_file.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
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

class Volume : public testing::DiskAudioFolder {
 protected:
  void SetUp() override {
    DiskAudioFolder::SetUp();
    WriteConstantWav(folder_ / "tone.wav");
  }

  // The loudest sample of the left channel when the tone plays at this volume, set before the
  // play or (`set_after`) while it is already playing.
  int PeakAt(int step, bool muted, bool set_after = false) {
    const std::string out = "out-" + std::to_string(step) + (muted ? "-muted" : "") +
                            (set_after ? "-after" : "") + ".raw";
    OutputTo(out);
    {
      Sound sound;
      sound.Preload("tone.wav");
      sound.WaitUntilLoaded();
      if (!set_after) sound.SetVolume(step, muted);
      sound.Play("tone.wav");
      if (set_after) sound.SetVolume(step, muted);
      SDL_Delay(250);
    }
    const std::vector<std::int16_t> left = Output(out);
    EXPECT_FALSE(left.empty()) << "no output at all";
    return Peak(left);
  }
};

TEST_F(Volume, EachStepIsAsLoudAsItsShareAndTheRatioFromStepToStepIsMeasured) {
  std::vector<int> peaks(kVolumeSteps + 1, 0);
  for (int step = 1; step <= kVolumeSteps; ++step) {
    peaks[step] = PeakAt(step, false);
    EXPECT_NEAR(peaks[step], kTone * VoiceLevel(step, false) / double{kFullVolume}, 2) << step;
    // Even steps of loudness: step n is n eighths of full, to the nearest of the mixer's levels.
    const double share = kTone * double{kVoiceLevel} * step / kVolumeSteps / kFullVolume;
    EXPECT_NEAR(peaks[step], share, kTone * 0.5 / kFullVolume + 2) << step;
  }
  EXPECT_NEAR(peaks[kVolumeSteps], kTone * double{kVoiceLevel} / kFullVolume, 2);
  for (int step = 2; step <= kVolumeSteps; ++step) {
    ASSERT_GT(peaks[step - 1], 0) << step - 1;
    const double measured = double(peaks[step]) / peaks[step - 1];
    const double wanted = double(VoiceLevel(step, false)) / VoiceLevel(step - 1, false);
    EXPECT_NEAR(measured, wanted, 0.02) << "from step " << step - 1 << " to " << step;
  }
}

// Beside each muted play the same play unmuted is heard, so the silence is the mute's.
TEST_F(Volume, MutedIsSilentAtEveryStepAndSoIsATonePlayingWhenMuted) {
  for (int step : {1, 5, kVolumeSteps}) {
    EXPECT_NEAR(PeakAt(step, false), kTone * VoiceLevel(step, false) / double{kFullVolume}, 2)
        << step;
    EXPECT_EQ(PeakAt(step, true), 0) << step;
  }
  EXPECT_NEAR(PeakAt(kVolumeSteps, false, true), kTone * double{kVoiceLevel} / kFullVolume, 2);
  EXPECT_EQ(PeakAt(kVolumeSteps, true, true), 0);
}

}  // namespace
}  // namespace squirmaloo
