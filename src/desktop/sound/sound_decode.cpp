#include "desktop/sound/sound_decode.h"

#include <SDL_audio.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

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

std::uint32_t Little32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return value;
}

void PutLittle32(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The WAV with only the chunks that say how to play it and what: "fmt ", "fact" and "data" (cut
// to what the file holds). libsndfile 1.2's parser of the other chunks (LIST and its INFO
// entries) loops for ever on some sizes, and playing needs none of them. Nothing when the
// bytes are no RIFF WAVE file, or a chunk before the data claims more than the file holds.
std::optional<std::string> PlayableChunks(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  std::string kept(bytes.substr(0, 12));
  std::size_t at = 12;
  while (bytes.size() - at >= 8) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint64_t claimed = Little32(bytes, at + 4);
    const std::size_t body = at + 8;
    const std::size_t held = bytes.size() - body;
    if (id == "data") {
      // A file cut short still plays what it holds.
      const auto taken = static_cast<std::size_t>(std::min<std::uint64_t>(claimed, held));
      kept += "data";
      PutLittle32(kept, static_cast<std::uint32_t>(taken));
      kept.append(bytes.substr(body, taken));
      if (taken % 2 != 0) kept += '\0';
    } else if (claimed > held) {
      return std::nullopt;
    } else if (id == "fmt " || id == "fact") {
      kept.append(bytes.substr(at, 8 + claimed));
      if (claimed % 2 != 0) kept += '\0';
    }
    if (claimed >= held) break;
    at = body + static_cast<std::size_t>(claimed) + static_cast<std::size_t>(claimed % 2);
  }
  const auto riff = static_cast<std::uint32_t>(kept.size() - 8);
  for (int i = 0; i < 4; ++i) kept[4 + i] = static_cast<char>((riff >> (8 * i)) & 0xFF);
  return kept;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> DecodeSound(std::string_view whole_file, const MixerFormat& to) {
  const std::optional<std::string> playable = PlayableChunks(whole_file);
  if (!playable) return std::nullopt;
  const std::string_view bytes = *playable;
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
