// The game's handlers beside the literal ones on the boards that were slow: the movement tick
// and the food tick at 1000, 10000 and 32768 parts with 1, 100 and 32768 worms, the stacked
// boards, the worst food placement, the shake pass and the explosion step. Every movement tick
// is also timed beside its floor, one pass over the same board's parts, on these and on the
// regular layouts a real board at the limits takes: rows and columns of 2^k parts, diagonals.
// A literal figure that takes seconds is measured once. Run: bench/handlers (a Release build,
// then this).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "death/death_sequence.h"
#include "food/food_tick.h"
#include "literal/literal_phases.h"
#include "motion/headings.h"
#include "motion/movement_tick.h"
#include "platform/headless_platform.h"
#include "playfield/arithmetic.h"
#include "playfield/counters.h"
#include "playfield/layout.h"
#include "limit_board.h"
#include "pass_over_parts.h"

namespace squirmaloo {
namespace {

using bench::Board;
using bench::Columns;
using bench::Diagonals;
using bench::kColumns;
using bench::Laid;
using bench::Layout;
using bench::Rows;
using bench::Spread;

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

// The floor of a movement tick, its result kept from the optimiser.
void OnePass(Playfield& field, Platform& platform) { benchmark::DoNotOptimize(PassOverParts(field, platform)); }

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
std::function<void(benchmark::State&)> Run(std::function<Board()> make, Handler handler) {
  return [make, handler](benchmark::State& state) { RunHandler(state, make(), handler); };
}

// The game's handler, repeated for a median, and for a movement tick its floor beside it.
void Game(const std::string& name, std::function<Board()> make, Handler game) {
  benchmark::RegisterBenchmark((name + "/game").c_str(), Run(make, game))
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(5)
      ->DisplayAggregatesOnly(true);
  if (game != &MovementTick) return;
  // A fixed count of passes: each is a few hundredths of the untimed copy of the board before
  // it, so a count by timed time would take minutes.
  benchmark::RegisterBenchmark((name + "/floor").c_str(), Run(make, &OnePass))
      ->Unit(benchmark::kMillisecond)
      ->Iterations(200)
      ->Repetitions(5)
      ->DisplayAggregatesOnly(true);
}

// The literal handler and then the game's on the same board, side by side in the output. The
// literal one runs once where it takes long.
void Pair(const std::string& name, std::function<Board()> make, Handler literal, Handler game,
          bool literal_once) {
  auto* reference = benchmark::RegisterBenchmark((name + "/literal").c_str(), Run(make, literal));
  reference->Unit(benchmark::kMillisecond)->Repetitions(1);
  if (literal_once) reference->Iterations(1);
  Game(name, make, game);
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

  // Regular layouts at the limits, the game's tick beside its floor only (the literal one takes
  // seconds on each): two-part worms in rows of 2^k parts, in columns and along diagonals, and
  // one-part worms and one worm in rows of 256.
  struct Regular {
    std::string name;
    Layout layout;
  };
  const std::vector<Regular> layouts = {
      {"RowsOf64", Rows(64)},       {"RowsOf128", Rows(128)},     {"RowsOf256", Rows(256)},
      {"RowsOf512", Rows(512)},     {"RowsOf1024", Rows(1024)},   {"ColumnsOf256", Columns(256)},
      {"ColumnsOf182", Columns(182)}, {"DiagonalsOf256", Diagonals(256)}};
  for (const Regular& regular : layouts) {
    const Layout layout = regular.layout;
    Game("MovementTick/32768parts/16384TwoPartWorms/" + regular.name,
         [layout] { return Laid(32768, 16384, 1000, true, layout); }, &MovementTick);
  }
  Game("MovementTick/32768parts/32768worms/RowsOf256",
       [] { return Laid(32768, 32768, 1000, true, Rows(256)); }, &MovementTick);
  Game("MovementTick/32768parts/1worms/RowsOf256", [] { return Laid(32768, 1, 1000, true, Rows(256)); },
       &MovementTick);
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
