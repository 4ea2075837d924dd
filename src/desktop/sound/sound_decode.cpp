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

// The frames read and given their device's channels at a time.
constexpr std::size_t kPieceFrames = 4096;

std::size_t OutFrameBytes(const MixerFormat& to) {
  return SDL_AUDIO_BITSIZE(to.format) / 8 * static_cast<std::size_t>(to.channels);
}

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

std::size_t MostDecodedBytes(const MixerFormat& to) {
  const std::uint64_t frames = kLongestSoundFrames * static_cast<std::uint64_t>(to.rate) / kLongestSoundRate + 1;
  return static_cast<std::size_t>(frames * OutFrameBytes(to));
}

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
  // Sizes in 64 bits: the file's own frame count is whatever its header claims.
  const auto frames = static_cast<std::uint64_t>(info.frames);
  if (frames > kLongestSoundFrames * static_cast<std::uint64_t>(info.samplerate) / kLongestSoundRate) {
    return std::nullopt;
  }
  // SDL converts the channels first and then the rate and the format, so the same two steps
  // apart give the same samples: the channels a piece at a time as the file is read (8-channel
  // sounds take no more room than the device's channels), the rate and format at once.
  SDL_AudioCVT channels;
  SDL_AudioCVT rest;
  if (SDL_BuildAudioCVT(&channels, AUDIO_F32SYS, static_cast<Uint8>(info.channels), info.samplerate, AUDIO_F32SYS,
                        static_cast<Uint8>(to.channels), info.samplerate) < 0 ||
      SDL_BuildAudioCVT(&rest, AUDIO_F32SYS, static_cast<Uint8>(to.channels), info.samplerate, to.format,
                        static_cast<Uint8>(to.channels), to.rate) < 0) {
    return std::nullopt;
  }
  const std::size_t in_frame_values = static_cast<std::size_t>(info.channels);
  const std::size_t piece_values =
      kPieceFrames * std::max<std::size_t>(in_frame_values, static_cast<std::size_t>(to.channels));
  std::vector<float> piece(piece_values * static_cast<std::size_t>(std::max(channels.len_mult, 1)));
  // The sound in the device's channels, then converted whole in place: room for the conversion
  // from the start, so it is never copied to grow (a 47 s stereo sound at 192 kHz takes some
  // 150 MB for the moment it is converted).
  std::vector<std::uint8_t> buffer;
  buffer.reserve(static_cast<std::size_t>(frames * static_cast<std::uint64_t>(to.channels) * sizeof(float) *
                                          static_cast<std::uint64_t>(std::max(rest.len_mult, 1))));
  sf_count_t read = 0;
  for (std::uint64_t taken = 0; taken < frames; taken += static_cast<std::uint64_t>(read)) {
    const auto wanted = static_cast<sf_count_t>(std::min<std::uint64_t>(kPieceFrames, frames - taken));
    read = sf_readf_float(sound.get(), piece.data(), wanted);
    if (read <= 0) break;
    // A float file may hold anything: what the conversion to integers can take, and no NaN.
    const std::size_t values = static_cast<std::size_t>(read) * in_frame_values;
    for (std::size_t i = 0; i < values; ++i) {
      piece[i] = std::isnan(piece[i]) ? 0.0f : std::clamp(piece[i], -1.0f, 1.0f);
    }
    channels.buf = reinterpret_cast<Uint8*>(piece.data());
    channels.len = static_cast<int>(values * sizeof(float));
    if (channels.needed != 0 && SDL_ConvertAudio(&channels) < 0) return std::nullopt;
    const auto* mixed = reinterpret_cast<const std::uint8_t*>(piece.data());
    buffer.insert(buffer.end(), mixed, mixed + (channels.needed != 0 ? channels.len_cvt : channels.len));
  }
  if (buffer.empty()) return std::nullopt;
  const std::size_t mixed_bytes = buffer.size();
  buffer.resize(mixed_bytes * static_cast<std::size_t>(std::max(rest.len_mult, 1)));
  rest.buf = buffer.data();
  rest.len = static_cast<int>(mixed_bytes);
  if (rest.needed != 0 && SDL_ConvertAudio(&rest) < 0) return std::nullopt;
  const auto converted = static_cast<std::size_t>(rest.needed != 0 ? rest.len_cvt : rest.len);
  // Whole frames only, never more than the buffer holds.
  const std::size_t out_frame_bytes = OutFrameBytes(to);
  buffer.resize(std::min(converted, buffer.size()) / out_frame_bytes * out_frame_bytes);
  if (buffer.empty()) return std::nullopt;
  buffer.shrink_to_fit();
  return buffer;
}

}  // namespace squirmaloo
