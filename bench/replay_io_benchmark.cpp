// The replay driver on a playfield of 32768 parts, no events: reading, checking and printing the
// state, against what nlohmann-json alone needs to parse and print the same documents.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "replay/driver.h"
#include "replay/replay.h"

namespace {

using nlohmann::json;

// 32768 parts spread over 50 worm numbers, with whole and fractional positions.
std::string BigDocument() {
  constexpr int kParts = 32768;
  json worm = json::array();
  json headings = json::array();
  for (int i = 0; i < kParts; ++i) {
    // Left steps by half a twip, so part 3 lies at 101.5 and part 4 at 102, and Top runs from 1000
    // to 1096 before it repeats. Tags go round from 0 to 49.
    worm.push_back({{"Left", 100 + i * 0.5}, {"Top", 1000 + i % 97}, {"Width", 405},
                    {"Height", 405}, {"Visible", true}, {"Tag", std::to_string(i % 50)}});
    headings.push_back("West");
  }
  // Parts holds the highest part index as text, here "32767". json::array() keeps events an empty
  // array, where empty braces would give null.
  json document = {{"state", {{"Parts", std::to_string(kParts - 1)}, {"Worm", worm},
                              {"PartDir", headings}}},
                   {"events", json::array()}};
  return document.dump();
}

const std::string& Input() {
  static const std::string text = BigDocument();
  return text;
}

const std::string& Output() {
  // The driver's own output for Input(), made once on the first call, so the dump benchmarks print
  // the same state the driver prints.
  static const std::string text = squirmaloo::RunDriverInProcess(Input()).out;
  return text;
}

void NlohmannParseInputAndDumpOutput(benchmark::State& state) {
  // Calling Output() here also builds Input(), so neither is made inside the timed loop.
  const json output = json::parse(Output());
  for (auto _ : state) {
    benchmark::DoNotOptimize(json::parse(Input()));
    benchmark::DoNotOptimize(output.dump(2));
  }
}
BENCHMARK(NlohmannParseInputAndDumpOutput)->Unit(benchmark::kMillisecond);

void NlohmannParseInput(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(json::parse(Input()));
}
BENCHMARK(NlohmannParseInput)->Unit(benchmark::kMillisecond);

void NlohmannDumpOutput(benchmark::State& state) {
  // ordered_json keeps the keys in the order the driver wrote them, while plain json would sort
  // them.
  const nlohmann::ordered_json output = nlohmann::ordered_json::parse(Output());
  for (auto _ : state) benchmark::DoNotOptimize(output.dump(2));
}
BENCHMARK(NlohmannDumpOutput)->Unit(benchmark::kMillisecond);

void DriverReadAndCheck(benchmark::State& state) {
  // Replay makes no output text, so the gap between this and DriverWhole is roughly the cost of
  // printing.
  for (auto _ : state) benchmark::DoNotOptimize(squirmaloo::Replay(Input()));
}
BENCHMARK(DriverReadAndCheck)->Unit(benchmark::kMillisecond);

void DriverWhole(benchmark::State& state) {
  for (auto _ : state) {
    // A new stream each pass keeps the outputs from piling up; making and freeing it is timed too.
    std::ostringstream out;
    std::string err;
    benchmark::DoNotOptimize(squirmaloo::RunDriver(Input(), out, err));
  }
}
BENCHMARK(DriverWhole)->Unit(benchmark::kMillisecond);

}  // namespace
