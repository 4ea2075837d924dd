// The game's own mixing of its voices: what one buffer of the device gets, and where each voice
// stands after it.
#include "desktop/sound/voice_mix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace squirmaloo {
namespace {

using Samples = std::vector<std::int16_t>;

struct MixCase {
  const char* name;
  std::vector<Samples> voices;
  int volume;
  std::size_t out_size;
  Samples expected;
  std::vector<bool> still_playing;  // each voice's, after the buffer
};

class VoiceMix : public ::testing::TestWithParam<MixCase> {};

TEST_P(VoiceMix, OneBufferHoldsTheScaledSumAndTheVoicesMoveOn) {
  const MixCase& mix = GetParam();
  std::vector<Voice> voices;
  for (const Samples& samples : mix.voices) voices.push_back(Voice{samples, 0});
  Samples out(mix.out_size, 12345);  // whatever the buffer held before
  MixVoices(voices, mix.volume, out);
  EXPECT_EQ(out, mix.expected);
  for (std::size_t i = 0; i < voices.size(); ++i) {
    EXPECT_EQ(!voices[i].samples.empty(), mix.still_playing[i]) << "voice " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Buffers, VoiceMix,
    ::testing::Values(
        MixCase{"NoVoiceIsSilence", {}, kFullVolume, 3, {0, 0, 0}, {}},
        MixCase{"AVoiceAtFullVolumeIsItsSamplesThenSilence", {{100, -200, 300}}, kFullVolume, 5,
                {100, -200, 300, 0, 0}, {false}},
        MixCase{"AVoiceLongerThanTheBufferGoesOn", {{1, 2, 3, 4}}, kFullVolume, 2, {1, 2}, {true}},
        MixCase{"TwoVoicesAdd", {{1000, 1000, 1000}, {-300, 500}}, kFullVolume, 3, {700, 1500, 1000},
                {false, false}},
        // As SDL scales: each voice on its own, toward zero (29/128 of 1000 is 226.56).
        MixCase{"TheVolumeScalesEachVoiceRoundedTowardZero", {{1000, -1000, 4, -4}, {1000}}, 29, 4,
                {452, -226, 0, 0}, {false, false}},
        MixCase{"TheSumIsClippedToSixteenBits", {{30000, -30000}, {30000, -30000}}, kFullVolume, 2,
                {32767, -32768}, {false, false}},
        MixCase{"AtVolumeZeroTheVoicesPlayOnUnheard", {{5000, 5000, 5000}}, 0, 2, {0, 0}, {true}}),
    [](const ::testing::TestParamInfo<MixCase>& info) { return std::string(info.param.name); });

// A voice runs on over buffers of any size, each sample once, in order.
TEST(VoiceMixAcrossBuffers, AVoiceGoesOnWhereTheLastBufferLeftIt) {
  Samples samples(1000);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(i);
  std::vector<Voice> voices{Voice{samples, 0}};
  Samples heard;
  for (std::size_t size : {7u, 300u, 513u, 400u}) {
    Samples out(size);
    MixVoices(voices, kFullVolume, out);
    heard.insert(heard.end(), out.begin(), out.end());
  }
  ASSERT_EQ(heard.size(), 1220u);
  for (std::size_t i = 0; i < heard.size(); ++i) {
    ASSERT_EQ(heard[i], i < samples.size() ? samples[i] : 0) << i;
  }
  EXPECT_TRUE(voices[0].samples.empty());
}

}  // namespace
}  // namespace squirmaloo
