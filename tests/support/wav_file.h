// WAV files made by the sound tests: the header of any plain one, so a case can say whatever
// it wants to, and a mono 16-bit file of given samples.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace squirmaloo::testing {

// The 44 bytes before the data of a WAV with a `fmt ` chunk of format `tag` and a data chunk of
// `data_bytes`; the block size and byte rate follow from the channels and the bits.
inline std::string WavHeader(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
                             std::uint16_t bits, std::uint32_t data_bytes) {
  std::string out = "RIFF";
  auto put32 = [&](std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
  auto put16 = [&](std::uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
  put32(36 + data_bytes);
  out += "WAVEfmt ";
  put32(16);
  put16(tag);
  put16(channels);
  put32(rate);
  const auto block = static_cast<std::uint16_t>(channels * bits / 8);
  put32(rate * block);
  put16(block);
  put16(bits);
  out += "data";
  put32(data_bytes);
  return out;
}

// A mono 16-bit PCM WAV of `samples`.
inline void WriteMonoWav(const std::filesystem::path& path, std::uint32_t rate,
                         const std::vector<std::int16_t>& samples) {
  std::ofstream out(path, std::ios::binary);
  out << WavHeader(1, 1, rate, 16, static_cast<std::uint32_t>(samples.size() * 2));
  for (const std::int16_t s : samples) {
    const auto u = static_cast<std::uint16_t>(s);
    out.write(reinterpret_cast<const char*>(&u), 2);
  }
}

}  // namespace squirmaloo::testing
