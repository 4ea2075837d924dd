// Synthesises the game's four sound effects as 16-bit mono WAV files into the given folder.
// Every sound is made here from sine waves and noise, so the game ships nothing recorded.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

std::vector<double> Render(double length, const std::function<double(double)>& voice) {
  std::vector<double> samples(static_cast<std::size_t>(length * kRate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    samples[i] = voice(t) * std::max(0.0, Fade(t, length));
  }
  return samples;
}

// A sine whose frequency glides from f0 to f1; the phase is integrated so the glide is smooth.
std::function<double(double)> Glide(double f0, double f1, double length) {
  return [=](double t) {
    const double k = (f1 - f0) / length;
    return std::sin(2 * kPi * (f0 * t + 0.5 * k * t * t));
  };
}

std::vector<double> Eat() {
  const double length = 0.12;
  auto glide = Glide(520, 1040, length);
  return Render(length, [=](double t) {
    return 0.5 * glide(t) + 0.15 * std::sin(2 * kPi * 1560 * t) * std::exp(-t * 30);
  });
}

std::vector<double> Split() {
  const double length = 0.16;
  auto glide = Glide(1400, 260, length);
  auto noise = std::make_shared<Noise>();
  return Render(length, [=](double t) {
    return (0.45 * glide(t) + 0.2 * noise->Next() * std::exp(-t * 60)) * std::exp(-t * 8);
  });
}

// A softened noise: one-pole low-pass, so rattles and blasts rumble instead of hiss.
class SoftNoise {
 public:
  explicit SoftNoise(double smoothing) : smoothing_(smoothing) {}
  double Next() {
    level_ += smoothing_ * (noise_.Next() - level_);
    return level_;
  }

 private:
  Noise noise_;
  double smoothing_;
  double level_ = 0;
};

std::vector<double> Shake() {
  const double length = 0.09;
  auto noise = std::make_shared<SoftNoise>(0.12);
  return Render(length, [=](double t) {
    const double rattle = 0.5 + 0.5 * std::sin(2 * kPi * 45 * t);
    return rattle * (0.9 * noise->Next() + 0.3 * std::sin(2 * kPi * 110 * t));
  });
}

std::vector<double> Pop() {
  const double length = 0.6;
  auto noise = std::make_shared<SoftNoise>(0.08);
  auto thump = Glide(140, 40, length);
  return Render(length, [=](double t) {
    return 1.4 * noise->Next() * std::exp(-t * 6) + 0.5 * thump(t) * std::exp(-t * 9);
  });
}

void Put16(std::FILE* file, std::uint16_t v) { std::fputc(v & 0xFF, file); std::fputc(v >> 8, file); }
void Put32(std::FILE* file, std::uint32_t v) { Put16(file, v & 0xFFFF); Put16(file, v >> 16); }

// Every file peaks at the same level, near full scale: the game mixes them down itself, so
// each keeps the most resolution and the four are equally loud at their loudest.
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
  const std::string folder = argc > 1 ? argv[1] : ".";
  const bool written = WriteWav(folder + "/eat.wav", Eat()) &&
                       WriteWav(folder + "/split.wav", Split()) &&
                       WriteWav(folder + "/shake.wav", Shake()) &&
                       WriteWav(folder + "/pop.wav", Pop());
  if (!written) {
    std::fprintf(stderr, "squirmaloo-sounds: cannot write the sounds into %s\n", folder.c_str());
    return 1;
  }
  return 0;
}
