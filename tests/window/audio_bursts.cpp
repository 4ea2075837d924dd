// A test-only program: reads what SDL's disk audio driver wrote (signed 16-bit stereo at
// 44100 Hz) and prints one line per burst of sound in it, "START_MS PEAK", a burst being loud
// samples with no silence of 20 ms or more between them. Silence is what stays within 30 of 0.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "audio-bursts: usage: audio-bursts FILE\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "audio-bursts: cannot read %s\n", argv[1]);
    return 2;
  }
  constexpr long kRate = 44100;
  constexpr long kGap = kRate / 50;
  constexpr int kQuiet = 30;
  std::int16_t frame[2];
  long at = 0;
  long start = -1;
  long last_loud = 0;
  int peak = 0;
  const auto finish = [&] {
    if (start >= 0) std::printf("%ld %d\n", start * 1000 / kRate, peak);
    start = -1;
    peak = 0;
  };
  while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) {
    const int level = std::abs(static_cast<int>(frame[0]));
    if (level > kQuiet) {
      if (start >= 0 && at - last_loud >= kGap) finish();
      if (start < 0) start = at;
      last_loud = at;
      if (level > peak) peak = level;
    }
    ++at;
  }
  finish();
  return 0;
}
