// What a once-a-second save of the record costs the event loop at the limits (32768 parts), and
// what building the document costs wherever it is built. The loop must never be held more than a
// frame: the save hands a copy to the record's writer thread.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "desktop/record/recorder.h"
#include "document/recorded_game.h"
#include "playfield/layout.h"

namespace squirmaloo {
namespace {

constexpr int kParts = 32768;
constexpr int kColumns = 182;

Playfield LimitBoard() {
  Playfield field = StartUp();
  field.Worm.resize(kParts, field.Worm[0]);
  field.PartDir.assign(kParts, "West");
  for (int i = 0; i < kParts; ++i) {
    field.Worm[i].Left = static_cast<float>((i % kColumns) * 405 + 405) + 0.5f;
    field.Worm[i].Top = static_cast<float>((i / kColumns) * 405);
    field.Worm[i].Tag = std::to_string(i % 50);
  }
  return field;
}

void RecorderSaveOnTheLoop32768Parts(benchmark::State& state) {
  const Playfield field = LimitBoard();
  const std::string path = "/tmp/squirmaloo-record-benchmark-" + std::to_string(getpid()) + ".json";
  RecordedGame game = BeginRecording(field);
  Recorder recorder;
  if (!recorder.Start(path, game, field)) state.SkipWithError("cannot write the record");
  std::uint64_t now = 0;
  for (auto _ : state) {
    RecordTimer(game, 0);
    now += 1000;
    recorder.SaveIfDue(now, game, field);
  }
  recorder.Finish(game, field, false);  // after the timed loop: the writes still under way end here
  std::remove(path.c_str());
}

void RecordedDocument32768Parts(benchmark::State& state) {
  const Playfield field = LimitBoard();
  const RecordedGame game = BeginRecording(StartUp());
  for (auto _ : state) benchmark::DoNotOptimize(RecordedDocument(game, field, false));
}

BENCHMARK(RecorderSaveOnTheLoop32768Parts)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(RecordedDocument32768Parts)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
}  // namespace squirmaloo
