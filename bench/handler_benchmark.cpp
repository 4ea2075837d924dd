// The game's handlers beside the literal ones on the boards that were slow: the movement tick
// and the food tick at 1000, 10000 and 32768 parts with 1, 100 and 32768 worms, the stacked
// boards, the worst food placement, the shake pass and the explosion step. A literal figure that
// takes seconds is measured once. Run: build-release/bench/handler-benchmark
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "death/death_sequence.h"
#include "food/food_tick.h"
#include "literal/literal_phases.h"
#include "motion/movement_tick.h"
#include "platform/headless_platform.h"
#include "playfield/counters.h"
#include "playfield/layout.h"

namespace squirmaloo {
namespace {

constexpr int kColumns = 182;  // 182 x 182 places of 405 twips hold 32768 parts side by side
constexpr float kBigWindow = kColumns * 405.0f + 405;

struct Board {
  Playfield field;
  float width = kBigWindow;
  float height = kBigWindow;
};

// `parts` parts side by side in rows, heading West, split into `worms` worms of consecutive parts
// (more worm numbers than parts name the same heads again); `foods` foods, visible or hidden.
Board Spread(int parts, int worms, int foods, bool foods_visible) {
  Board board;
  Playfield& field = board.field;
  field = StartUp();
  field.Worm.resize(static_cast<std::size_t>(parts), field.Worm[0]);
  field.PartDir.assign(static_cast<std::size_t>(parts), "West");
  const int worm_parts = std::max(1, parts / std::min(parts, worms));
  for (int i = 0; i < parts; ++i) {
    field.Worm[i].Left = static_cast<float>((i % kColumns) * 405 + 405);
    field.Worm[i].Top = static_cast<float>((i / kColumns) * 405);
    field.Worm[i].Tag = NumberText(std::min(i / worm_parts, worms - 1));
  }
  field.WormHead.resize(static_cast<std::size_t>(worms));
  for (int w = 0; w < worms; ++w) {
    field.WormHead[w] = static_cast<std::int16_t>(std::min(w * worm_parts, parts - 1));
  }
  field.Parts.Caption = NumberText(parts - 1);
  field.Worms.Caption = NumberText(worms - 1);
  field.Food.resize(static_cast<std::size_t>(foods), field.Food[0]);
  for (int i = 0; i < foods; ++i) {
    // Between the rows, so a few heads eat now and then.
    field.Food[i].Left = static_cast<float>((i * 7919) % (kColumns * 405));
    field.Food[i].Top = static_cast<float>((i * 104729) % (kColumns * 405)) + 75;
    field.Food[i].Visible = foods_visible;
  }
  field.Foodnum.Caption = NumberText(foods - 1);
  return board;
}

// Every part on one spot: `worms` worms of consecutive parts.
Board Stacked(int parts, int worms) {
  Board board = Spread(parts, worms, 1, false);
  for (Shape& part : board.field.Worm) {
    part.Left = 3000;
    part.Top = 3000;
  }
  board.width = OuterWidth(kClientWidth);
  board.height = OuterHeight(kClientHeight);
  return board;
}

using Handler = void (*)(Playfield&, Platform&);

void RunHandler(benchmark::State& state, const Board& start, Handler handler) {
  for (auto _ : state) {
    state.PauseTiming();
    Playfield field = start.field;
    HeadlessPlatform platform;
    platform.width = start.width;
    platform.height = start.height;
    state.ResumeTiming();
    handler(field, platform);
    benchmark::DoNotOptimize(field.Worm.data());
  }
}

// Spread boards: args are parts, worms.
void MovementTick_Literal(benchmark::State& state) {
  RunHandler(state, Spread(state.range(0), state.range(1), 1000, true), &literal::MovementTick);
}
void MovementTick_Fast(benchmark::State& state) {
  RunHandler(state, Spread(state.range(0), state.range(1), 1000, true), &MovementTick);
}
void FoodTick_Literal(benchmark::State& state) {
  RunHandler(state, Spread(state.range(0), state.range(1), 1000, false), &literal::FoodTick);
}
void FoodTick_Fast(benchmark::State& state) {
  RunHandler(state, Spread(state.range(0), state.range(1), 1000, false), &FoodTick);
}

void SpreadArgs(benchmark::internal::Benchmark* b) {
  for (int parts : {1000, 10000, 32768}) {
    for (int worms : {1, 100, 32768}) b->Args({parts, worms});
  }
}
void SpreadArgsOnce(benchmark::internal::Benchmark* b) {
  SpreadArgs(b);
  b->Iterations(1);
}

BENCHMARK(MovementTick_Literal)->Apply(SpreadArgsOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(MovementTick_Fast)->Apply(SpreadArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(FoodTick_Literal)->Apply(SpreadArgsOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(FoodTick_Fast)->Apply(SpreadArgs)->Unit(benchmark::kMillisecond);

// 16384 two-part worms, no bites.
void TwoPartWorms_Literal(benchmark::State& state) {
  RunHandler(state, Spread(32768, 16384, 1000, true), &literal::MovementTick);
}
void TwoPartWorms_Fast(benchmark::State& state) {
  RunHandler(state, Spread(32768, 16384, 1000, true), &MovementTick);
}
BENCHMARK(TwoPartWorms_Literal)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TwoPartWorms_Fast)->Unit(benchmark::kMillisecond);

// 32768 one-part worms on one spot: a billion bites, all at the limit of Worms.
void StackOfOnePartWorms_Literal(benchmark::State& state) {
  RunHandler(state, Stacked(32768, 32768), &literal::MovementTick);
}
void StackOfOnePartWorms_Fast(benchmark::State& state) {
  RunHandler(state, Stacked(32768, 32768), &MovementTick);
}
BENCHMARK(StackOfOnePartWorms_Literal)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StackOfOnePartWorms_Fast)->Unit(benchmark::kMillisecond);

// One worm of 32768 parts on one spot: its first tick makes 32767 splits.
void StackedWormFirstTick_Literal(benchmark::State& state) {
  RunHandler(state, Stacked(32768, 1), &literal::MovementTick);
}
void StackedWormFirstTick_Fast(benchmark::State& state) {
  RunHandler(state, Stacked(32768, 1), &MovementTick);
}
BENCHMARK(StackedWormFirstTick_Literal)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StackedWormFirstTick_Fast)->Unit(benchmark::kMillisecond);

// The worst placement: a window no larger than a part, so every food is moved 1000 times.
Board Cramped() {
  Board board = Spread(32768, 32768, 1000, false);
  board.width = 300;
  board.height = 300;
  for (Shape& part : board.field.Worm) {
    part.Left = std::fmod(part.Left, 300.0f);
    part.Top = std::fmod(part.Top, 300.0f);
  }
  return board;
}
void CrampedFoodTick_Literal(benchmark::State& state) { RunHandler(state, Cramped(), &literal::FoodTick); }
void CrampedFoodTick_Fast(benchmark::State& state) { RunHandler(state, Cramped(), &FoodTick); }
BENCHMARK(CrampedFoodTick_Literal)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CrampedFoodTick_Fast)->Unit(benchmark::kMillisecond);

// What the cramped food tick draws, and the positions it forms from the draws, with nothing else.
void CrampedFoodTick_DrawsAlone(benchmark::State& state) {
  for (auto _ : state) {
    HeadlessPlatform platform;
    float sum = 0;
    for (int food = 0; food < 1000; ++food) {
      for (int draw = 0; draw < 2 * (kMaxFoodMoves + 1); ++draw) {
        sum += static_cast<float>(std::floor(platform.Random() * 300.0 + 1));
      }
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(CrampedFoodTick_DrawsAlone)->Unit(benchmark::kMillisecond);

// One pass of the shake: the supplied draws make its stop test succeed at once.
void ShakePass(benchmark::State& state) {
  const Board start = Spread(32768, 1, 1, false);
  for (auto _ : state) {
    state.PauseTiming();
    Playfield field = start.field;
    HeadlessPlatform platform;
    platform.supplied_random.assign(2 * 32768, 0.5f);
    platform.supplied_random.push_back(0.855f);  // floor(85.5) is 85: the shake ends
    state.ResumeTiming();
    ShakeWorms(field, platform);
    benchmark::DoNotOptimize(field.Worm.data());
  }
}
BENCHMARK(ShakePass)->Unit(benchmark::kMillisecond);

void ExplosionStepAt32768(benchmark::State& state) {
  Playfield field = Spread(32768, 1, 1, false).field;
  HeadlessPlatform platform;
  for (auto _ : state) {
    field.Worm[0].Top = 1e9f;  // never game over
    ExplosionStep(field, platform);
  }
}
BENCHMARK(ExplosionStepAt32768)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace squirmaloo
