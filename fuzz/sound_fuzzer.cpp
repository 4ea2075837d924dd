// libFuzzer target over the sound loader's decoding: whatever the bytes, DecodeSound returns
// nothing or samples within the bound, whole frames of the device's format, and never crashes,
// hangs or takes memory past the bound. The input's length picks the device format, so the
// seeds stay real WAV files.
#include <SDL_audio.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "desktop/sound/sound_decode.h"

namespace {

using squirmaloo::MixerFormat;

constexpr MixerFormat kDevices[] = {
    {44100, AUDIO_S16SYS, 2},  // what SDL_mixer opens by default
    {48000, AUDIO_F32SYS, 2},
    {22050, AUDIO_U8, 1},
    {96000, AUDIO_S32SYS, 6},
};

[[noreturn]] void Broken(const char* what, std::size_t size) {
  std::fprintf(stderr, "contract broken: %s (%zu bytes decoded)\n", what, size);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const MixerFormat& device = kDevices[size % std::size(kDevices)];
  const auto pcm = squirmaloo::DecodeSound(std::string_view(reinterpret_cast<const char*>(data), size), device);
  if (!pcm) return 0;
  const std::size_t frame = SDL_AUDIO_BITSIZE(device.format) / 8 * static_cast<std::size_t>(device.channels);
  if (pcm->empty()) Broken("an empty sound taken", pcm->size());
  if (pcm->size() > squirmaloo::MostDecodedBytes(device)) Broken("past the decoded bound", pcm->size());
  if (pcm->size() % frame != 0) Broken("not whole frames", pcm->size());
  return 0;
}
