// The replay driver on a document at the limits (32768 parts, 32768 worms, 1000 foods, one tick)
// beside what the JSON library alone needs for the same work: parsing that input and writing that
// output. Run: bench/handlers --benchmark_filter=Replay
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "replay/driver.h"

namespace squirmaloo {
namespace {

constexpr int kParts = 32768;
constexpr int kColumns = 182;

// 32768 one-part worms side by side over a large window, and 1000 foods between their rows.
std::string LimitDocument() {
  using nlohmann::json;
  json state;
  state["Width"] = kColumns * 405 + 405;
  state["Height"] = kColumns * 405 + 405;
  state["Parts"] = std::to_string(kParts - 1);
  state["Worms"] = std::to_string(kParts - 1);
  state["Foodnum"] = "999";
  json worm = json::array();
  json heads = json::array();
  for (int i = 0; i < kParts; ++i) {
    worm.push_back({{"Left", (i % kColumns) * 405 + 405}, {"Top", (i / kColumns) * 405},
                    {"Tag", std::to_string(i)}});
    heads.push_back(i);
  }
  json food = json::array();
  for (int i = 0; i < 1000; ++i) {
    food.push_back({{"Left", (i * 7919) % (kColumns * 405)}, {"Top", (i * 104729) % (kColumns * 405) + 75}});
  }
  state["Worm"] = worm;
  state["Food"] = food;
  state["PartDir"] = json(std::vector<std::string>(kParts, "West"));
  state["WormHead"] = heads;
  return json{{"state", state}, {"events", {"tick"}}}.dump();
}

const std::string& Document() {
  static const std::string text = LimitDocument();
  return text;
}

void ReplayDriverAtTheLimits(benchmark::State& state) {
  for (auto _ : state) {
    std::ostringstream out;
    std::string err;
    const int status = RunDriver(Document(), out, err);
    if (status != 0) state.SkipWithError(err.c_str());
    benchmark::DoNotOptimize(out.str().size());
  }
}
BENCHMARK(ReplayDriverAtTheLimits)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void ReplayJsonAloneAtTheLimits(benchmark::State& state) {
  std::ostringstream first;
  std::string err;
  RunDriver(Document(), first, err);
  const nlohmann::json output = nlohmann::json::parse(first.str());
  for (auto _ : state) {
    const nlohmann::json input = nlohmann::json::parse(Document());
    benchmark::DoNotOptimize(input.size());
    const std::string text = output.dump();
    benchmark::DoNotOptimize(text.size());
  }
}
BENCHMARK(ReplayJsonAloneAtTheLimits)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
}  // namespace squirmaloo
