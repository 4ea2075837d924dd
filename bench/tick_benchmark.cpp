// The game's handlers on large playfields. Run: build/bench/tick-benchmark
#include <benchmark/benchmark.h>

#include <string>

#include "death/death_sequence.h"
#include "food/food_tick.h"
#include "motion/movement_tick.h"
#include "motion/steering.h"
#include "platform/headless_platform.h"
#include "playfield/counters.h"
#include "playfield/layout.h"

namespace squirmaloo {
namespace {

// One worm of `parts` parts in rows across the window, heading West, and `foods` foods off it.
Playfield Crowded(int parts, int foods) {
  Playfield field = StartUp();
  // New parts are copies of part 0, and PartDir gets one heading for each part.
  field.Worm.resize(parts, field.Worm[0]);
  field.PartDir.assign(parts, "West");
  for (int i = 0; i < parts; ++i) {
    // Part 45 goes to column 5, row 2: Left 2025, Top 810. The 320 places repeat, so part 320 lies
    // on part 0 again.
    field.Worm[i].Left = static_cast<float>((i % 20) * 405);
    field.Worm[i].Top = static_cast<float>((i / 20) % 16 * 405);
  }
  // The captions hold the highest index, not the count: 64 parts give 63.
  field.Parts.Caption = NumberText(parts - 1);
  field.Food.resize(foods, field.Food[0]);
  for (Shape& food : field.Food) food.Visible = false;
  field.Foodnum.Caption = NumberText(foods - 1);
  return field;
}

void MovementTickOfOneLongWorm(benchmark::State& state) {
  const Playfield start = Crowded(static_cast<int>(state.range(0)), 1);
  HeadlessPlatform platform;
  for (auto _ : state) {
    // Each tick starts from the same board. The copy is inside the timed loop, so its cost, which
    // grows with the parts, is counted.
    Playfield field = start;
    MovementTick(field, platform);
    benchmark::DoNotOptimize(field.Worm.data());
  }
  // Gives Complexity() the part count to fit the times against.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(MovementTickOfOneLongWorm)->RangeMultiplier(4)->Range(16, 4096)->Complexity();

void FoodTickPlacingEveryFood(benchmark::State& state) {
  const Playfield start = Crowded(64, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // Platform and board are both new each pass, so nothing a tick did to them reaches the next
    // one.
    HeadlessPlatform platform;
    Playfield field = start;
    FoodTick(field, platform);
    benchmark::DoNotOptimize(field.Food.data());
  }
}
BENCHMARK(FoodTickPlacingEveryFood)->RangeMultiplier(8)->Range(8, 4096);

void SteeringManyWorms(benchmark::State& state) {
  Playfield field = Crowded(1, 1);
  // Every worm has part 0 as its head, so the worm count can grow while the board keeps a single
  // part.
  field.WormHead.assign(static_cast<std::size_t>(state.range(0)), 0);
  field.Worms.Caption = NumberText(static_cast<double>(state.range(0) - 1));
  // The field is not reset, so each key release acts on what the last one left.
  for (auto _ : state) Form1_KeyUp(field, kKeyLeft, 0);
}
BENCHMARK(SteeringManyWorms)->Range(1, 32768);

void ExplosionStep(benchmark::State& state) {
  Playfield field = Crowded(static_cast<int>(state.range(0)), 1);
  HeadlessPlatform platform;
  for (auto _ : state) {
    field.Worm[0].Top = 1e9f;  // never game over
    // The qualified name picks the handler, not this benchmark of the same name. Parts stay where
    // the last step left them, apart from the Top set above.
    squirmaloo::ExplosionStep(field, platform);
  }
}
BENCHMARK(ExplosionStep)->Range(8, 32768);

}  // namespace
}  // namespace squirmaloo
