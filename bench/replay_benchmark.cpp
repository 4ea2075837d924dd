// The replay driver beside what the JSON library alone needs for the same work (parsing the input
// and writing the output, indented as the driver writes it), on two documents: one at the limits
// (32768 parts, 32768 worms, 1000 foods, one tick) and one of 32768 parts over 50 worm numbers
// and no events, where only reading, checking and printing count. Run: bench/handlers
// --benchmark_filter=Replay
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "replay/driver.h"
#include "replay/replay.h"
#include "replay_documents.h"

namespace squirmaloo {
namespace {

using replay_documents::AtTheLimits;
using replay_documents::Plain;

void Driver(benchmark::State& state, const std::string& document) {
  for (auto _ : state) {
    std::ostringstream out;
    std::string err;
    const int status = RunDriver(document, out, err);
    if (status != 0) state.SkipWithError(err.c_str());
    benchmark::DoNotOptimize(out.str().size());
  }
}

void JsonAlone(benchmark::State& state, const std::string& document) {
  std::ostringstream first;
  std::string err;
  RunDriver(document, first, err);
  const nlohmann::ordered_json output = nlohmann::ordered_json::parse(first.str());
  for (auto _ : state) {
    const nlohmann::json input = nlohmann::json::parse(document);
    benchmark::DoNotOptimize(input.size());
    const std::string text = output.dump(2);
    benchmark::DoNotOptimize(text.size());
  }
}

// Reading and checking the document and running its events, with no output.
void ReadAndRun(benchmark::State& state, const std::string& document) {
  for (auto _ : state) benchmark::DoNotOptimize(Replay(document));
}

void ReplayDriverAtTheLimits(benchmark::State& state) { Driver(state, AtTheLimits()); }
void ReplayJsonAloneAtTheLimits(benchmark::State& state) { JsonAlone(state, AtTheLimits()); }
void ReplayDriver32768PartsNoEvents(benchmark::State& state) { Driver(state, Plain()); }
void ReplayJsonAlone32768PartsNoEvents(benchmark::State& state) { JsonAlone(state, Plain()); }
void ReplayReadAndCheckOnly32768PartsNoEvents(benchmark::State& state) { ReadAndRun(state, Plain()); }

BENCHMARK(ReplayDriverAtTheLimits)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(ReplayJsonAloneAtTheLimits)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(ReplayDriver32768PartsNoEvents)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(ReplayJsonAlone32768PartsNoEvents)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(ReplayReadAndCheckOnly32768PartsNoEvents)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
}  // namespace squirmaloo
