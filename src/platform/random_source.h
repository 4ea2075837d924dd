// The game's one random generator. It is never seeded, so every game starts from the same state.
#pragma once

#include <random>

namespace squirmaloo {

class RandomSource {
 public:
  // The next value in [0, 1): the top 24 bits of one 32-bit output, exact in single precision.
  float Next() { return static_cast<float>(generator_() >> 8) / 16777216.0f; }

 private:
  std::mt19937 generator_;  // default seed 5489
};

}  // namespace squirmaloo
