#include "playfield/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <fast_float/fast_float.h>

namespace squirmaloo {

namespace {

// A decimal of `digits.size()` significant digits: d.ddd times ten to `exponent`.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

std::string ExponentText(const Decimal& d) {
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  char tail[16];
  std::snprintf(tail, sizeof tail, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return text + tail;
}

template <typename T>
bool ReadsBackAs(const Decimal& d, T value) {
  const std::string text = ExponentText(d);
  T read = 0;
  const auto result = fast_float::from_chars(text.data(), text.data() + text.size(), read);
  return result.ec == std::errc() && read == value;
}

// The p-digit neighbour of d one unit in the last place above (+1) or below (-1), across a
// power of ten where the step of p digits changes.
Decimal Neighbour(Decimal d, int direction) {
  std::string& s = d.digits;
  if (direction > 0) {
    int i = static_cast<int>(s.size()) - 1;
    while (i >= 0 && s[i] == '9') s[i--] = '0';
    if (i < 0) {
      s = "1" + s.substr(1);
      ++d.exponent;
    } else {
      ++s[i];
    }
  } else {
    int i = static_cast<int>(s.size()) - 1;
    while (i >= 0 && s[i] == '0') s[i--] = '9';
    --s[i];
    if (s[0] == '0') {
      s = s.substr(1) + "9";
      --d.exponent;
    }
  }
  return d;
}

// The decimal of p digits nearest to `magnitude` that reads back as it, if there is one.
// printf gives the nearest decimal of p digits exactly; when that one does not read back, only
// its two neighbours can (any other lies beyond one of them), so this is exact, not a guess.
template <typename T>
std::optional<Decimal> ReadingBack(T magnitude, int p) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", p - 1, static_cast<double>(magnitude));
  Decimal nearest;
  const char* c = text;
  for (; *c != 'e'; ++c) {
    if (*c != '.') nearest.digits += *c;
  }
  nearest.exponent = std::atoi(c + 1);
  if (ReadsBackAs(nearest, magnitude)) return nearest;
  for (int direction : {-1, 1}) {
    Decimal other = Neighbour(nearest, direction);
    if (ReadsBackAs(other, magnitude)) return other;
  }
  return std::nullopt;
}

// The fewest significant digits that read back as `magnitude`, and of those the nearest to it.
// A decimal that reads back still does with a zero appended, so the fewest are found by halving.
template <typename T>
Decimal ShortestDigits(T magnitude, int most_digits) {
  Decimal best = *ReadingBack(magnitude, most_digits);
  int low = 1, high = most_digits;  // some decimal of `high` digits reads back
  while (low < high) {
    const int middle = (low + high) / 2;
    if (auto found = ReadingBack(magnitude, middle)) {
      best = std::move(*found);
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return best;
}

template <typename T>
std::string Shortest(T value, int most_digits) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  const T magnitude = std::fabs(value);
  Decimal d = ShortestDigits(magnitude, most_digits);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  const int n = static_cast<int>(d.digits.size());
  std::string fixed;
  if (d.exponent >= n - 1) {
    // A whole number: of the fixed texts of the fewest characters, the exact value is nearest.
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(magnitude));
    fixed = text;
  } else if (d.exponent >= 0) {
    fixed = d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
  } else {
    fixed = "0." + std::string(-d.exponent - 1, '0') + d.digits;
  }
  const std::string exponent = ExponentText(d);
  return sign + (fixed.size() <= exponent.size() ? fixed : exponent);
}

}  // namespace

std::string ShortestText(float value) { return Shortest(value, 9); }

std::string ShortestText(double value) { return Shortest(value, 17); }

std::optional<double> ReadDecimal(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto result = fast_float::from_chars(text.data(), end, value);
  if (text.empty() || result.ptr != end) return std::nullopt;
  // Newer fast_float versions report the range, and leave the rounded value all the same.
  if (result.ec != std::errc() && result.ec != std::errc::result_out_of_range) return std::nullopt;
  return value;
}

}  // namespace squirmaloo
