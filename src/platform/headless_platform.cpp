/*
 * Keeps sounds as runs and takes random values from the supplied queue until it is empty, then
 * from the generator.
 */
#include "platform/headless_platform.h"

namespace squirmaloo {

void HeadlessPlatform::PlaySound(const std::string& file_name) {
  // Only the last run can grow: plays a, a, b, a become a 2, b 1, a 1.
  if (!sounds.empty() && sounds.back().file_name == file_name) {
    ++sounds.back().plays;
  } else {
    sounds.push_back({file_name, 1});
  }
}

float HeadlessPlatform::Random() {
  ++draws;
  if (!supplied_random.empty()) {
    const float value = supplied_random.front();
    supplied_random.pop_front();
    return value;
  }
  return generator_.Next();
}

}  // namespace squirmaloo
