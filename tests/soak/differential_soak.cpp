// The long run of the differential check: random documents, many more and larger than the test
// command's, each run through the game's handlers and the literal ones and compared after every
// event. Prints how many documents, events and ticks it compared; exits 1 at the first
// difference, naming the seed and the event. Usage: differential-soak [DOCUMENTS [FIRST_SEED]]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/random_board.h"
#include "support/twin_run.h"
#include "support/whole_number.h"

int main(int argc, char** argv) {
  using namespace squirmaloo;
  const auto documents_given = argc > 1 ? testing::WholeNumber(argv[1]) : 2000;
  const auto seed_given = argc > 2 ? testing::WholeNumber(argv[2]) : 1000;
  if (argc > 3 || !documents_given || !seed_given || *seed_given > UINT32_MAX) {
    std::fprintf(stderr, "usage: differential-soak [DOCUMENTS [FIRST_SEED]]\n");
    return 2;
  }
  const long documents = static_cast<long>(*documents_given);
  const unsigned first_seed = static_cast<unsigned>(*seed_given);
  // From one part to thousands, from one worm to past the limit; the large ones get fewer events.
  const std::vector<testing::BoardSize> sizes = {
      {1, 1, 1},       {5, 2, 3},        {30, 5, 10},      {80, 30, 20},    {200, 60, 40},
      {200, 200, 5},   {600, 12, 60},    {60, 300, 200},   {1500, 40, 300}, {3000, 3000, 30},
      {400, 32760, 8}, {5000, 1, 1000},  {2000, 700, 2000}};
  long events = 0;
  long ticks = 0;
  for (long d = 0; d < documents; ++d) {
    const unsigned seed = first_seed + static_cast<unsigned>(d);
    testing::BoardMaker maker(seed);
    const testing::BoardSize size = sizes[seed % sizes.size()];
    const int event_count = size.parts * size.worms > 1'000'000 ? 8 : 40;
    testing::RandomGame game = maker.Make(size, event_count);
    testing::TwinRun run(game.field, game.width, game.height);
    int crowded_events = 0;
    for (std::size_t e = 0; e < game.events.size(); ++e) {
      const std::string difference = run.Run(game.events[e]);
      ++events;
      if (!difference.empty()) {
        std::printf("seed %u, after event %zu: %s\n", seed, e, difference.c_str());
        return 1;
      }
      // Worms that double every tick reach the limit soon; the literal handlers then take long.
      if (CounterValue(run.fast().Worms) > 10000 && ++crowded_events > 2) break;
    }
    ticks += run.ticks();
    if ((d + 1) % 100 == 0) std::printf("%ld documents...\n", d + 1);
  }
  std::printf("compared %ld documents, %ld events (%ld movement and food ticks): no difference\n",
              documents, events, ticks);
  return 0;
}
