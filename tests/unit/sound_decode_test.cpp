// What the sound decoder hands the mixer: the file's samples at the mixer's rate, format and
// channels, and nothing at all for a file outside the bounds, however its header lies.
#include "desktop/sound/sound_decode.h"

#include "support/wav_file.h"

#include <SDL_audio.h>
#include <sndfile.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace squirmaloo {
namespace {

const MixerFormat kDevice{44100, AUDIO_S16SYS, 2};

// A file libsndfile writes, of `frames` frames each holding `value` in every channel.
std::string Encoded(int format, int rate, int channels, std::size_t frames, double value) {
  std::FILE* scratch = std::tmpfile();
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* file = sf_open_fd(fileno(scratch), SFM_WRITE, &info, SF_FALSE);
  EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
  if (file == nullptr) return {};
  sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  const std::vector<double> samples(frames * static_cast<std::size_t>(channels), value);
  sf_writef_double(file, samples.data(), static_cast<sf_count_t>(frames));
  sf_close(file);
  std::string bytes(static_cast<std::size_t>(std::ftell(scratch)), '\0');
  std::rewind(scratch);
  EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), scratch), bytes.size());
  std::fclose(scratch);
  return bytes;
}

std::vector<std::int16_t> AsSamples(const std::vector<std::uint8_t>& pcm) {
  std::vector<std::int16_t> samples(pcm.size() / 2);
  std::memcpy(samples.data(), pcm.data(), samples.size() * 2);
  return samples;
}

struct Playable {
  const char* name;
  int format;
  int rate;
  int channels;
  std::size_t frames;
  double value;
};

// GoogleTest prints a case by this, instead of its bytes.
void PrintTo(const Playable& file, std::ostream* out) {
  *out << file.name << ": libsndfile format 0x" << std::hex << file.format << std::dec << ", "
       << file.rate << " Hz, " << file.channels << " channel(s), " << file.frames << " frames of "
       << file.value;
}

class DecodedSound : public ::testing::TestWithParam<Playable> {};

TEST_P(DecodedSound, IsTheFilesSoundAtTheDevicesRateInStereo) {
  const Playable& file = GetParam();
  const auto pcm = DecodeSound(Encoded(file.format, file.rate, file.channels, file.frames, file.value), kDevice);
  ASSERT_TRUE(pcm.has_value());
  const std::vector<std::int16_t> samples = AsSamples(*pcm);
  const double seconds = static_cast<double>(file.frames) / file.rate;
  EXPECT_NEAR(static_cast<double>(samples.size() / 2), seconds * kDevice.rate, 2);
  // The middle, away from the resampler's edges, holds the value (rounded by the file's encoding).
  const std::int16_t middle = samples[samples.size() / 2 & ~std::size_t{1}];
  EXPECT_NEAR(middle, std::clamp(file.value, -1.0, 32767.0 / 32768) * 32768, 400);
  EXPECT_EQ(samples[samples.size() / 2 & ~std::size_t{1}], samples[(samples.size() / 2 & ~std::size_t{1}) + 1]);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DecodedSound,
    ::testing::Values(Playable{"shipped_kind", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 4410, 0.25},
                      Playable{"unsigned_8_bit", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 11025, 1, 2000, -0.5},
                      Playable{"stereo_24_bit", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 48000, 2, 4800, 0.1},
                      Playable{"float", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1, 4410, 0.75},
                      Playable{"float_past_full_scale", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1, 441, 7.0},
                      Playable{"wavex", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 8000, 1, 800, 0.3},
                      Playable{"lowest_rate", SF_FORMAT_WAV | SF_FORMAT_PCM_16, kLowestSoundRate, 1, 400, 0.3},
                      Playable{"highest_rate", SF_FORMAT_WAV | SF_FORMAT_PCM_16, kHighestSoundRate, 2, 19200, 0.3}),
    [](const ::testing::TestParamInfo<Playable>& info) { return std::string(info.param.name); });

// Every sound within the limits plays, whatever its channels and rate: a second bound, on the
// conversion's buffer, silenced 8-channel 192 kHz sounds past 5.46 s, stereo 192 kHz past 21.8 s
// and 8-channel 96 kHz past 10.9 s. The last cases are a sound as long as the longest, but for
// the block ADPCM rounds it up to, at the highest rate (ADPCM has two channels at most), and 8
// channels at that rate as long as a file within the file's bound holds them (µ-law).
TEST(DecodeSound, EverySoundWithinTheLimitsPlays) {
  const struct {
    const char* about;
    int format;
    int rate;
    int channels;
    double seconds;
    double slack;  // frames at the device's rate: ADPCM ends on a whole block of its own
  } cases[] = {
      {"8 channels at 192 kHz, 6 s", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 192000, 8, 6, 2},
      {"stereo at 192 kHz, 22 s", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 192000, 2, 22, 2},
      {"8 channels at 96 kHz, 11 s", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 96000, 8, 11, 2},
      {"47.5 s, stereo at 192 kHz", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, kHighestSoundRate, 2, 47.5, 2048.0 * 44100 / 192000},
      {"8 channels at 192 kHz, 43 s", SF_FORMAT_WAV | SF_FORMAT_ULAW, kHighestSoundRate, kMostSoundChannels, 43, 2},
  };
  for (const auto& c : cases) {
    const auto frames = static_cast<std::size_t>(c.seconds * c.rate);
    const std::string bytes = Encoded(c.format, c.rate, c.channels, frames, 0.25);
    ASSERT_LE(bytes.size(), 64u * 1024 * 1024) << c.about;
    const auto pcm = DecodeSound(bytes, kDevice);
    ASSERT_TRUE(pcm.has_value()) << c.about;
    const std::vector<std::int16_t> samples = AsSamples(*pcm);
    EXPECT_NEAR(static_cast<double>(samples.size() / 2), static_cast<double>(frames) / c.rate * kDevice.rate, c.slack)
        << c.about;
    EXPECT_GT(std::abs(samples[samples.size() / 2 & ~std::size_t{1}]), 1000) << c.about << ": silence in the middle";
  }
}

TEST(DecodeSound, NotANumberInAFloatFileIsSilence) {
  std::string bytes = Encoded(SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1, 441, 0.5);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  std::memcpy(bytes.data() + bytes.size() - 8, &nan, 4);  // the last two samples
  std::memcpy(bytes.data() + bytes.size() - 4, &inf, 4);
  const auto pcm = DecodeSound(bytes, kDevice);
  ASSERT_TRUE(pcm.has_value());
  const std::vector<std::int16_t> samples = AsSamples(*pcm);
  ASSERT_EQ(samples.size(), 441u * 2);
  EXPECT_EQ(samples[samples.size() - 4], 0);
  EXPECT_EQ(samples[samples.size() - 2], 32767);
}

TEST(DecodeSound, FollowsTheDevicesOwnFormat) {
  const std::string bytes = Encoded(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 2, 2205, 0.5);
  const auto pcm = DecodeSound(bytes, MixerFormat{48000, AUDIO_F32SYS, 1});
  ASSERT_TRUE(pcm.has_value());
  ASSERT_EQ(pcm->size(), 4800u * sizeof(float));
  float middle = 0;
  std::memcpy(&middle, pcm->data() + 2400 * sizeof(float), sizeof middle);
  EXPECT_NEAR(middle, 0.5, 0.01);
}

struct Refused {
  const char* name;
  std::string bytes;
};

// A WAV whose header says what the case wants, with `data` as its data chunk.
std::string Header(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                   const std::string& data) {
  return testing::WavHeader(tag, channels, rate, bits, static_cast<std::uint32_t>(data.size())) + data;
}

// The bytes themselves, up to hundreds of kilobytes, are left out.
void PrintTo(const Refused& file, std::ostream* out) {
  *out << file.name << ": " << file.bytes.size() << " bytes";
}

class RefusedSound : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedSound, IsNothing) { EXPECT_FALSE(DecodeSound(GetParam().bytes, kDevice).has_value()); }

// Longer than the longest sound, at 8 kHz.
constexpr std::size_t kFramesPastTheBound = kLongestSoundFrames * 8000 / kLongestSoundRate + 2;

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedSound,
    ::testing::Values(
        Refused{"empty", ""}, Refused{"text", "this is no sound"},
        Refused{"a_rate_of_1_hz", Header(1, 1, 1, 8, std::string(219131, '\x10'))},
        Refused{"a_rate_below_the_lowest", Header(1, 1, kLowestSoundRate - 1, 16, std::string(800, '\x10'))},
        Refused{"a_rate_above_the_highest", Header(1, 1, kHighestSoundRate + 1, 16, std::string(800, '\x10'))},
        Refused{"no_frames", Header(1, 1, 22050, 16, "")},
        Refused{"too_many_channels", Header(1, kMostSoundChannels + 1, 22050, 16, std::string(1800, '\x10'))},
        Refused{"decoded_past_the_bound", Encoded(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, kFramesPastTheBound, 0.1)},
        Refused{"not_a_wav", Encoded(SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 22050, 1, 100, 0.1)},
        Refused{"an_encoding_a_wav_seldom_has", Encoded(SF_FORMAT_WAV | SF_FORMAT_GSM610, 8000, 1, 3200, 0.1)}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

std::string FileBytes(const std::string& name) {
  std::ifstream in(std::string(TEST_SOUNDS_DIR) + "/" + name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Found by the fuzz target: libsndfile 1.2 reads these for ever (a LIST chunk, or an entry in
// one, larger than what holds it). They are refused at once.
TEST(DecodeSound, MetadataLargerThanTheFileIsRefusedAtOnce) {
  for (const char* name : {"list_chunk_past_the_end.wav", "list_entry_past_its_list.wav"}) {
    const std::string bytes = FileBytes(name);
    ASSERT_FALSE(bytes.empty()) << name;
    EXPECT_FALSE(DecodeSound(bytes, kDevice).has_value()) << name;
  }
}

// Metadata chunks before and after the sound are passed over; the sound plays as without them.
TEST(DecodeSound, MetadataChunksAreLeftOut) {
  const std::string plain = Encoded(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 2205, 0.5);
  // An INFO list of one odd-sized entry (padded), after "RIFF", its size and "WAVE".
  std::string list("LIST\x12\x00\x00\x00INFOINAM\x05\x00\x00\x00hello\x00", 26);
  std::string with = plain.substr(0, 12) + list + plain.substr(12) + list;
  const std::uint32_t riff = static_cast<std::uint32_t>(with.size() - 8);
  std::memcpy(with.data() + 4, &riff, 4);
  const auto expected = DecodeSound(plain, kDevice);
  const auto got = DecodeSound(with, kDevice);
  ASSERT_TRUE(expected.has_value());
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(*got, *expected);
}

// The longest sound is as long at every rate: one frame past it at the highest rate is refused
// before a sample is read.
TEST(DecodeSound, OneFramePastTheLongestAtTheHighestRateIsRefused) {
  const std::size_t longest = kLongestSoundFrames * kHighestSoundRate / kLongestSoundRate;
  EXPECT_FALSE(DecodeSound(Header(1, 1, kHighestSoundRate, 8, std::string(longest + 1, '\x10')), kDevice).has_value());
}

TEST(DecodeSound, OneFrameUnderTheBoundIsTaken) {
  const std::size_t frames = kLongestSoundFrames * 8000 / kLongestSoundRate - 2;
  EXPECT_TRUE(DecodeSound(Encoded(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, frames, 0.1), kDevice).has_value());
}

}  // namespace
}  // namespace squirmaloo
