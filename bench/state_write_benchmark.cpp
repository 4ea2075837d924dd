// Writing the state of a 32768-part document as the replay driver writes its output, with the
// positions a game reaches (fractions of every size, not whole numbers), and the shortest text of
// those positions alone: the number text is most of the writing. Run: build/bench/state-write-benchmark
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <random>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/headless_platform.h"
#include "playfield/layout.h"
#include "playfield/number_text.h"
#include "replay/output_writer.h"

namespace squirmaloo {
namespace {

constexpr int kParts = 32768;

// Positions over a large window, each a float with a fraction, drawn the same way every run.
Playfield FractionalBoard() {
  Playfield field = StartUp();
  field.Worm.resize(kParts, field.Worm[0]);
  field.PartDir.assign(kParts, "West");
  field.Parts.Caption = std::to_string(kParts - 1);
  std::mt19937 random(31);
  std::uniform_real_distribution<float> place(0.0f, 73000.0f);
  for (int i = 0; i < kParts; ++i) {
    field.Worm[i].Left = place(random);
    field.Worm[i].Top = place(random);
    field.Worm[i].Tag = std::to_string(i % 50);
  }
  return field;
}

// A stream that counts what it is given and keeps none of it.
class CountingBuffer : public std::streambuf {
 public:
  std::size_t written = 0;

 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override {
    written += static_cast<std::size_t>(count);
    return count;
  }
  int_type overflow(int_type c) override {
    ++written;
    return traits_type::not_eof(c);
  }
};

double Spread(const std::vector<double>& times) {
  const auto [low, high] = std::minmax_element(times.begin(), times.end());
  return *high - *low;
}

void WriteState32768Parts(benchmark::State& state) {
  const Playfield field = FractionalBoard();
  const HeadlessPlatform platform;
  const ReplayResult result{field, WindowSize{73405, 73405}, platform, 0};
  for (auto _ : state) {
    CountingBuffer buffer;
    std::ostream out(&buffer);
    WriteOutput(out, result);
    benchmark::DoNotOptimize(buffer.written);
  }
}

void ShortestTextOfThePositions32768Parts(benchmark::State& state) {
  const Playfield field = FractionalBoard();
  for (auto _ : state) {
    std::size_t length = 0;
    for (const Shape& part : field.Worm) length += ShortestText(part.Left).size() + ShortestText(part.Top).size();
    benchmark::DoNotOptimize(length);
  }
}

// The median over the repetitions, and their spread (the slowest less the fastest).
BENCHMARK(WriteState32768Parts)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ComputeStatistics("spread", Spread)
    ->DisplayAggregatesOnly(true);
BENCHMARK(ShortestTextOfThePositions32768Parts)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ComputeStatistics("spread", Spread)
    ->DisplayAggregatesOnly(true);

}  // namespace
}  // namespace squirmaloo
