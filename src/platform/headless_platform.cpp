#include "platform/headless_platform.h"

namespace squirmaloo {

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
