// The game's handlers beside the literal ones on the boards that were slow: the movement tick
// and the food tick at 1000, 10000 and 32768 parts with 1, 100 and 32768 worms, the stacked
// boards, the worst food placement, the shake pass and the explosion step. A literal figure that
// takes seconds is measured once. Run: bench/handlers (a Release build, then this).
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <optional>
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

// Only the handler is timed: the copy of the board before it and the teardown after it are not.
// `prepare` may give the fresh platform its draws.
void RunHandler(benchmark::State& state, const Board& start, Handler handler,
                const std::function<void(HeadlessPlatform&)>& prepare = {}) {
  std::optional<Playfield> field;
  std::optional<HeadlessPlatform> platform;
  for (auto _ : state) {
    state.PauseTiming();
    // Assigned over the last run's board, as a game's board stays between ticks: a board freed
    // and made again would hand the allocator's freed pages back and fault them in inside the
    // handler, which a game does not.
    if (field) {
      *field = start.field;
    } else {
      field.emplace(start.field);
    }
    platform.emplace();
    platform->width = start.width;
    platform->height = start.height;
    if (prepare) prepare(*platform);
    state.ResumeTiming();
    handler(*field, *platform);
    benchmark::DoNotOptimize(field->Worm.data());
  }
}

// The literal handler and then the game's on the same board, side by side in the output. The
// game's is repeated for a median; the literal one runs once where it takes long.
void Pair(const std::string& name, std::function<Board()> make, Handler literal, Handler game,
          bool literal_once) {
  auto run = [make](Handler handler) {
    return [make, handler](benchmark::State& state) { RunHandler(state, make(), handler); };
  };
  auto* reference = benchmark::RegisterBenchmark((name + "/literal").c_str(), run(literal));
  reference->Unit(benchmark::kMillisecond)->Repetitions(1);
  if (literal_once) reference->Iterations(1);
  benchmark::RegisterBenchmark((name + "/game").c_str(), run(game))
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(5)
      ->DisplayAggregatesOnly(true);
}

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

int RegisterPairs() {
  for (int parts : {1000, 10000, 32768}) {
    for (int worms : {1, 100, 32768}) {
      const std::string size = std::to_string(parts) + "parts/" + std::to_string(worms) + "worms";
      Pair("MovementTick/" + size + "/1000foods", [=] { return Spread(parts, worms, 1000, true); },
           &literal::MovementTick, &MovementTick, parts >= 10000);
    }
  }
  for (int parts : {1000, 10000, 32768}) {
    for (int worms : {1, 100, 32768}) {
      const std::string size = std::to_string(parts) + "parts/" + std::to_string(worms) + "worms";
      Pair("FoodTick/" + size + "/1000hiddenfoods", [=] { return Spread(parts, worms, 1000, false); },
           &literal::FoodTick, &FoodTick, parts >= 10000);
    }
  }
  Pair("MovementTick/32768parts/16384TwoPartWorms", [] { return Spread(32768, 16384, 1000, true); },
       &literal::MovementTick, &MovementTick, true);
  // The same with each worm's head its second part: no head at an index a sample of every
  // part would look at.
  Pair("MovementTick/32768parts/16384TwoPartWormsHeadsAtOddIndices",
       [] {
         Board board = Spread(32768, 16384, 1000, true);
         for (std::size_t w = 0; w < board.field.WormHead.size(); ++w) {
           board.field.WormHead[w] = static_cast<std::int16_t>(2 * w + 1);
         }
         return board;
       },
       &literal::MovementTick, &MovementTick, true);
  // A billion bites, all at the limit of Worms.
  Pair("MovementTick/32768OnePartWormsOnOneSpot", [] { return Stacked(32768, 32768); },
       &literal::MovementTick, &MovementTick, true);
  // Its first tick makes 32767 splits.
  Pair("MovementTick/OneWormOf32768PartsOnOneSpot", [] { return Stacked(32768, 1); },
       &literal::MovementTick, &MovementTick, true);
  Pair("FoodTick/CrampedEveryFoodMoved1000Times", &Cramped, &literal::FoodTick, &FoodTick, true);
  return 0;
}
const int registered = RegisterPairs();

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
BENCHMARK(CrampedFoodTick_DrawsAlone)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// One pass of the shake: the supplied draws make its stop test succeed at once.
void ShakePass(benchmark::State& state) {
  RunHandler(state, Spread(32768, 1, 1, false), &ShakeWorms, [](HeadlessPlatform& platform) {
    platform.supplied_random.assign(2 * 32768, 0.5f);
    platform.supplied_random.push_back(0.855f);  // floor(85.5) is 85: the shake ends
  });
}
BENCHMARK(ShakePass)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void ExplosionStepAt32768(benchmark::State& state) {
  Playfield field = Spread(32768, 1, 1, false).field;
  HeadlessPlatform platform;
  for (auto _ : state) {
    field.Worm[0].Top = 1e9f;  // never game over
    ExplosionStep(field, platform);
  }
}
BENCHMARK(ExplosionStepAt32768)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
}  // namespace squirmaloo
