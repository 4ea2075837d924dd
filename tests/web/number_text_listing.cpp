// Lists the number text of many single and double values, and what reading each text back
// gives, one line each: built natively and for WebAssembly, the two listings must be the same
// bytes (the web tests compare them), so a replay prints alike on both.
#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "playfield/number_text.h"

namespace {

using squirmaloo::ReadDecimal;
using squirmaloo::ShortestText;

// The bits of a value as another type of its size (WebAssembly's libc++ has no std::bit_cast).
template <typename To, typename From>
To As(From value) {
  static_assert(sizeof(To) == sizeof(From));
  To bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

void Single(float value) {
  const std::string text = ShortestText(value);
  const auto read = ReadDecimal(text);
  std::printf("f %08" PRIx32 " %s %016" PRIx64 "\n", As<std::uint32_t>(value), text.c_str(),
              read ? As<std::uint64_t>(*read) : 0);
}

void Double(double value) {
  const std::string text = ShortestText(value);
  const auto read = ReadDecimal(text);
  std::printf("d %016" PRIx64 " %s %016" PRIx64 "\n", As<std::uint64_t>(value), text.c_str(),
              read ? As<std::uint64_t>(*read) : 0);
}

}  // namespace

int main() {
  for (int i = -2000; i <= 2000; ++i) Single(i / 2.0f);
  for (int e = -45; e <= 38; ++e) Single(std::pow(10.0f, static_cast<float>(e)));
  for (std::uint32_t bits = 1; bits < 0x00800000u; bits = bits * 5 + 3) Single(As<float>(bits));
  for (float f : {0.0f, -0.0f, FLT_MAX, -FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 123456792.0f, 0.1f, 0.3f}) Single(f);
  std::mt19937 random(20);
  for (int i = 0; i < 60000; ++i) {
    const float value = As<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(value)) Single(value);
  }
  std::mt19937_64 random64(20);
  for (int i = 0; i < 20000; ++i) {
    const double value = As<double>(random64());
    if (std::isfinite(value)) Double(value);
  }
  for (double d : {0.0, 1e23, DBL_MAX, DBL_MIN, DBL_TRUE_MIN, 32767.0, 3.5}) Double(d);
  // Texts as a document may hold them, beyond the double range and below it included.
  for (const char* text : {"1e400", "-1e400", "1e-400", "2.5e-324", "0.1", "1E5", ".5", "5.", "-0", "x", ""}) {
    const auto read = ReadDecimal(text);
    std::printf("r \"%s\" %s %016" PRIx64 "\n", text, read ? "read" : "none",
                read ? As<std::uint64_t>(*read) : 0);
  }
  return 0;
}
