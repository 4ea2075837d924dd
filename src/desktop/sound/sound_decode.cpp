#include "desktop/sound/sound_decode.h"

#include <SDL_audio.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace squirmaloo {

namespace {

// libsndfile reads the bytes in memory through these.
struct MemoryFile {
  std::string_view bytes;
  sf_count_t at = 0;
};

sf_count_t Length(void* file) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(file)->bytes.size()); }

sf_count_t Seek(sf_count_t offset, int whence, void* opaque) {
  auto* file = static_cast<MemoryFile*>(opaque);
  const auto size = static_cast<sf_count_t>(file->bytes.size());
  sf_count_t from = 0;
  if (whence == SEEK_CUR) from = file->at;
  if (whence == SEEK_END) from = size;
  // Out of range: the position stays, and the caller sees it did not move where it asked.
  if (offset < -from || offset > size - from) return -1;
  file->at = from + offset;
  return file->at;
}

sf_count_t Read(void* out, sf_count_t count, void* opaque) {
  auto* file = static_cast<MemoryFile*>(opaque);
  const auto left = static_cast<sf_count_t>(file->bytes.size()) - file->at;
  const sf_count_t n = std::clamp<sf_count_t>(count, 0, left);
  std::memcpy(out, file->bytes.data() + file->at, static_cast<std::size_t>(n));
  file->at += n;
  return n;
}

sf_count_t Write(const void*, sf_count_t, void*) { return 0; }

sf_count_t Tell(void* file) { return static_cast<MemoryFile*>(file)->at; }

struct CloseSound {
  void operator()(SNDFILE* sound) const { sf_close(sound); }
};

bool PlayableEncoding(int format) {
  const int major = format & SF_FORMAT_TYPEMASK;
  if (major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX) return false;
  switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE:
    case SF_FORMAT_ULAW:
    case SF_FORMAT_ALAW:
    case SF_FORMAT_IMA_ADPCM:
    case SF_FORMAT_MS_ADPCM:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<std::vector<std::uint8_t>> DecodeSound(std::string_view bytes, const MixerFormat& to) {
  MemoryFile file{bytes};
  SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
  SF_INFO info{};
  const std::unique_ptr<SNDFILE, CloseSound> sound(sf_open_virtual(&io, SFM_READ, &info, &file));
  if (!sound) return std::nullopt;
  if (!PlayableEncoding(info.format) || info.samplerate < kLowestSoundRate ||
      info.samplerate > kHighestSoundRate || info.channels < 1 || info.channels > kMostSoundChannels ||
      info.frames <= 0) {
    return std::nullopt;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(info.channels), info.samplerate, to.format,
                        static_cast<Uint8>(to.channels), to.rate) < 0) {
    return std::nullopt;
  }
  // Sizes in 64 bits: the file's own frame count is whatever its header claims.
  const auto frames = static_cast<std::uint64_t>(info.frames);
  const std::uint64_t out_frame_bytes = SDL_AUDIO_BITSIZE(to.format) / 8 * static_cast<std::uint64_t>(to.channels);
  const auto in_frame_bytes = static_cast<std::uint64_t>(info.channels) * sizeof(float);
  if (frames > kMaxConversionBytes / in_frame_bytes) return std::nullopt;
  const std::uint64_t out_bytes_at_most =
      (frames * static_cast<std::uint64_t>(to.rate) / static_cast<std::uint64_t>(info.samplerate) + 1) * out_frame_bytes;
  const std::uint64_t in_bytes = frames * in_frame_bytes;
  const std::uint64_t buffer_bytes = in_bytes * static_cast<std::uint64_t>(std::max(cvt.len_mult, 1));
  if (out_bytes_at_most > kMaxDecodedSoundBytes || buffer_bytes > kMaxConversionBytes) return std::nullopt;

  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(buffer_bytes));
  auto* samples = reinterpret_cast<float*>(buffer.data());
  const sf_count_t got = sf_readf_float(sound.get(), samples, info.frames);
  if (got <= 0) return std::nullopt;
  // A float file may hold anything: what the conversion to integers can take, and no NaN.
  const std::size_t values = static_cast<std::size_t>(got) * static_cast<std::size_t>(info.channels);
  for (std::size_t i = 0; i < values; ++i) {
    samples[i] = std::isnan(samples[i]) ? 0.0f : std::clamp(samples[i], -1.0f, 1.0f);
  }
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(values * sizeof(float));
  if (SDL_ConvertAudio(&cvt) < 0) return std::nullopt;
  const auto converted = static_cast<std::size_t>(cvt.len_cvt);
  // Whole frames only, never more than the buffer holds.
  buffer.resize(std::min(converted, buffer.size()) / out_frame_bytes * out_frame_bytes);
  if (buffer.empty()) return std::nullopt;
  buffer.shrink_to_fit();
  return buffer;
}

}  // namespace squirmaloo
