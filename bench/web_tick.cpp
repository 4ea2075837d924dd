// One movement tick at 32768 parts, timed by the clock alone so the same program runs natively
// and on WebAssembly (bench/web prints the two side by side): 32768 parts side by side heading
// West as 1, 100 or 32768 worms, with 1000 foods between the rows. Prints the median of 31 ticks
// per board, each on a fresh copy of it, and of 31 passes over its parts, the tick's floor: the
// engine's own cost on the simplest loop over them. Asserts nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "motion/movement_tick.h"
#include "platform/headless_platform.h"
#include "playfield/counters.h"
#include "playfield/layout.h"
#include "limit_board.h"
#include "pass_over_parts.h"

namespace {

using namespace squirmaloo;

constexpr int kParts = 32768;
constexpr float kBigWindow = bench::kColumns * 405.0f + 405;  // as bench::Spread makes it

Playfield Spread(int worms, int foods) { return bench::Spread(kParts, worms, foods, true).field; }

// What the runs read, kept from the optimiser.
volatile std::size_t kept = 0;

// The median of 31 runs of `run` on fresh copies of `start`, in ms.
template <typename Run>
double Median(const Playfield& start, Run run) {
  Playfield field = start;
  std::vector<double> times;
  for (int i = 0; i < 31; ++i) {
    field = start;  // assigned over the last, as a game keeps its board between ticks
    HeadlessPlatform platform;
    platform.width = kBigWindow;
    platform.height = kBigWindow;
    const auto begin = std::chrono::steady_clock::now();
    kept = kept + run(field, platform);
    const auto end = std::chrono::steady_clock::now();
    times.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main() {
  // Each tick, then its floor: one pass over the same parts, which says how much slower the
  // engine runs the simplest loop over them.
  for (int worms : {1, 100, 32768}) {
    const Playfield start = Spread(worms, 1000);
    std::printf("MovementTick/32768parts/%dworms/1000foods %.3f ms\n", worms,
                Median(start, [](Playfield& field, Platform& platform) {
                  MovementTick(field, platform);
                  return field.Worm.size();
                }));
    std::printf("OnePassOverParts/32768parts/%dworms/1000foods %.4f ms\n", worms, Median(start, &PassOverParts));
  }
  return 0;
}
