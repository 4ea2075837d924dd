// Watching a recorded game at the limits: 32768 parts (16384 worms of two, side by side in rows
// heading West), 300 ticks with a key release every tenth. What it costs to open the watch (the
// whole game run once, snapshots kept), and a seek to a random event from a random place, the
// arrows' 5 s back and a jump to the start among them. Goal: a seek under 100 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "document/replay_document.h"
#include "form_events.h"
#include "playfield/counters.h"
#include "playfield/layout.h"
#include "session/watch.h"

namespace squirmaloo {
namespace {

constexpr int kParts = 32768;
constexpr int kColumns = 182;  // 182 x 182 places of 405 twips hold 32768 parts side by side

ReplayDocument LimitGame() {
  ReplayDocument document;
  Playfield& field = document.field;
  field.Worm.resize(kParts, field.Worm[0]);
  field.PartDir.assign(kParts, "West");
  field.WormHead.resize(kParts / 2);
  for (int i = 0; i < kParts; ++i) {
    field.Worm[i].Left = static_cast<float>((i % kColumns) * 405 + 405);
    field.Worm[i].Top = static_cast<float>((i / kColumns) * 405);
    field.Worm[i].Tag = NumberText(i / 2);
    if (i % 2 == 0) field.WormHead[i / 2] = static_cast<std::int16_t>(i);
  }
  field.Parts.Caption = NumberText(kParts - 1);
  field.Worms.Caption = NumberText(kParts / 2 - 1);
  document.window = {kColumns * 405.0f + 405, kColumns * 405.0f + 405};
  for (int tick = 1; tick <= 300; ++tick) {
    ReplayEvent tick_event;
    tick_event.timer = *TimerByEventName("tick");
    document.events.push_back(tick_event);
    if (tick % 10 == 0) {
      ReplayEvent key;
      key.kind = ReplayEvent::Kind::KeyUp;
      key.key_code = tick % 20 == 0 ? 37 : 39;
      document.events.push_back(key);
    }
  }
  return document;
}

const ReplayDocument& Game() {
  static const ReplayDocument game = LimitGame();
  return game;
}

void OpenAWatchAt32768Parts(benchmark::State& state) {
  for (auto _ : state) {
    Watch watch(Game(), 0);
    benchmark::DoNotOptimize(watch.snapshots());
  }
}

void SeekAt32768Parts(benchmark::State& state) {
  Watch watch(Game(), 0);
  std::mt19937 random(7);
  const std::size_t count = watch.event_count();
  for (auto _ : state) {
    state.PauseTiming();
    watch.SeekToEvent(std::uniform_int_distribution<std::size_t>(0, count)(random));
    state.ResumeTiming();
    switch (random() % 3) {
      case 0:
        watch.SeekBy(-static_cast<std::int64_t>(Watch::kSeekStep));
        break;
      case 1:
        watch.SeekToEvent(0);
        break;
      default:
        watch.SeekToEvent(std::uniform_int_distribution<std::size_t>(0, count)(random));
        break;
    }
    benchmark::DoNotOptimize(watch.events_run());
  }
  state.counters["snapshots"] = static_cast<double>(watch.snapshots());
}

BENCHMARK(OpenAWatchAt32768Parts)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->DisplayAggregatesOnly(true);
BENCHMARK(SeekAt32768Parts)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
}  // namespace squirmaloo
