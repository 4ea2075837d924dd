// Synthesises the game's sound effects (src/sounds/game_sounds.h) as 16-bit mono WAV files into
// the given folder, or prints their file names with --names. Every sound is made here from sine
// waves and noise, so the game ships nothing recorded.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <string>
#include <vector>

#include "sounds/game_sounds.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// A fixed noise source, so every build writes the same files.
class Noise {
 public:
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;
  }

 private:
  std::uint32_t state_ = 12345;
};

// Short fades at both ends keep the sound free of clicks.
double Fade(double t, double length, double in = 0.004, double out = 0.02) {
  return std::min({1.0, t / in, (length - t) / out});
}

// One part of a sound as it plays: its noise, if it has one, runs on from sample to sample.
class PartVoice {
 public:
  PartVoice(const squirmaloo::SoundPart& part, double seconds) : part_(part), seconds_(seconds) {}

  double At(double t) { return part_.level * Source(t) * std::exp(-t * part_.decay); }

 private:
  double Source(double t) {
    switch (part_.source) {
      case squirmaloo::SoundSource::kTone:
        return std::sin(2 * kPi * part_.from_hz * t);
      case squirmaloo::SoundSource::kGlide: {
        // The phase is integrated, so the glide is smooth.
        const double k = (part_.to_hz - part_.from_hz) / seconds_;
        return std::sin(2 * kPi * (part_.from_hz * t + 0.5 * k * t * t));
      }
      case squirmaloo::SoundSource::kNoise:
        return noise_.Next();
      case squirmaloo::SoundSource::kSoftNoise:
        soft_level_ += part_.smoothing * (noise_.Next() - soft_level_);
        return soft_level_;
    }
    return 0;
  }

  squirmaloo::SoundPart part_;
  double seconds_;
  Noise noise_;
  double soft_level_ = 0;  // the soft noise's one-pole low-pass
};

std::vector<double> Synthesise(const squirmaloo::GameSound& sound) {
  std::vector<PartVoice> parts;
  for (const squirmaloo::SoundPart& part : sound.parts) {
    if (part.level != 0) parts.emplace_back(part, sound.seconds);
  }
  std::vector<double> samples(static_cast<std::size_t>(sound.seconds * kRate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double sum = 0;
    for (PartVoice& part : parts) sum += part.At(t);
    const double rattle = sound.rattle_hz == 0 ? 1.0 : 0.5 + 0.5 * std::sin(2 * kPi * sound.rattle_hz * t);
    samples[i] = sum * std::exp(-t * sound.decay) * rattle * std::max(0.0, Fade(t, sound.seconds));
  }
  return samples;
}

void Put16(std::FILE* file, std::uint16_t v) { std::fputc(v & 0xFF, file); std::fputc(v >> 8, file); }
void Put32(std::FILE* file, std::uint32_t v) { Put16(file, v & 0xFFFF); Put16(file, v >> 16); }

// Every file peaks at the same level, near full scale: the game mixes them down itself, so
// each keeps the most resolution and all are equally loud at their loudest.
std::vector<double> Normalised(std::vector<double> samples) {
  double peak = 0;
  for (double s : samples) peak = std::max(peak, std::abs(s));
  if (peak > 0) {
    for (double& s : samples) s /= peak;
  }
  return samples;
}

bool WriteWav(const std::string& path, const std::vector<double>& raw) {
  const std::vector<double> samples = Normalised(raw);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const std::uint32_t data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::fputs("RIFF", file);
  Put32(file, 36 + data_bytes);
  std::fputs("WAVEfmt ", file);
  Put32(file, 16);
  Put16(file, 1);  // PCM
  Put16(file, 1);  // mono
  Put32(file, kRate);
  Put32(file, kRate * 2);
  Put16(file, 2);
  Put16(file, 16);
  std::fputs("data", file);
  Put32(file, data_bytes);
  for (double s : samples) {
    const double clipped = std::max(-1.0, std::min(1.0, s));
    Put16(file, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32000))));
  }
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string argument = argc > 1 ? argv[1] : ".";
  if (argument == "--names") {
    for (const squirmaloo::GameSound& sound : squirmaloo::kGameSounds) std::printf("%s\n", sound.file_name);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  for (const squirmaloo::GameSound& sound : squirmaloo::kGameSounds) {
    if (!WriteWav(argument + "/" + sound.file_name, Synthesise(sound))) {
      std::fprintf(stderr, "squirmaloo-sounds: cannot write the sounds into %s\n", argument.c_str());
      return 1;
    }
  }
  return 0;
}
