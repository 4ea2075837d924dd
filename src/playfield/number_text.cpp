#include "playfield/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fast_float/fast_float.h>

namespace squirmaloo {

namespace {

// Digits enough for any double's shortest text, and one more for rounding to it.
constexpr int kMostDigits = 18;

// A decimal of `count` significant digits: d.ddd times ten to `exponent`.
struct Decimal {
  char digits[kMostDigits + 1] = {};
  int count = 0;
  int exponent = 0;
};

// The decimal as "d.ddde+XX": exponent form, as std::to_chars writes it.
std::string ExponentText(const Decimal& d) {
  std::string text(1, d.digits[0]);
  if (d.count > 1) {
    text += '.';
    text.append(d.digits + 1, static_cast<std::size_t>(d.count - 1));
  }
  char tail[16];
  std::snprintf(tail, sizeof tail, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return text + tail;
}

template <typename T>
bool ReadsBackAs(const Decimal& d, T value) {
  // The digits as a whole number, then the exponent that places them.
  char text[kMostDigits + 16];
  std::memcpy(text, d.digits, static_cast<std::size_t>(d.count));
  char* end = text + d.count;
  *end++ = 'e';
  int exponent = d.exponent - (d.count - 1);
  if (exponent < 0) {
    *end++ = '-';
    exponent = -exponent;
  }
  char reversed[8];
  int n = 0;
  do {
    reversed[n++] = static_cast<char>('0' + exponent % 10);
    exponent /= 10;
  } while (exponent > 0);
  while (n > 0) *end++ = reversed[--n];
  T read = 0;
  const auto result = fast_float::from_chars(text, end, read);
  return result.ec == std::errc() && read == value;
}

// printf's exponent form ("d.ddde+XX") read into a Decimal.
Decimal FromPrintf(const char* text) {
  Decimal d;
  const char* c = text;
  for (; *c != 'e'; ++c) {
    if (*c != '.' && d.count < kMostDigits) d.digits[d.count++] = *c;
  }
  d.exponent = std::atoi(c + 1);
  return d;
}

// The p-digit neighbour of d one unit in the last place above (+1) or below (-1), across a
// power of ten where the step of p digits changes.
Decimal Neighbour(Decimal d, int direction) {
  char* s = d.digits;
  const int n = d.count;
  if (direction > 0) {
    int i = n - 1;
    while (i >= 0 && s[i] == '9') s[i--] = '0';
    if (i < 0) {
      s[0] = '1';
      ++d.exponent;
    } else {
      ++s[i];
    }
  } else {
    int i = n - 1;
    while (i >= 0 && s[i] == '0') s[i--] = '9';
    --s[i];
    if (s[0] == '0') {
      std::memmove(s, s + 1, static_cast<std::size_t>(n - 1));
      s[n - 1] = '9';
      --d.exponent;
    }
  }
  return d;
}

// The nearest decimal of p digits to the value whose first kMostDigits digits, correctly
// rounded, are `many`: rounded from them unless they end in exactly half a unit of the p-th
// digit, where their own rounding may have made that half, and printf rounds the value itself.
template <typename T>
Decimal Nearest(const Decimal& many, T magnitude, int p) {
  const char* tail = many.digits + p;
  const int tail_length = many.count - p;
  bool half = tail_length > 0 && tail[0] == '5';
  for (int i = 1; half && i < tail_length; ++i) half = tail[i] == '0';
  if (half) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", p - 1, static_cast<double>(magnitude));
    return FromPrintf(text);
  }
  Decimal d;
  std::memcpy(d.digits, many.digits, static_cast<std::size_t>(p));
  d.count = p;
  d.exponent = many.exponent;
  return tail_length > 0 && tail[0] >= '5' ? Neighbour(d, 1) : d;
}

// The decimal of p digits nearest to `magnitude` that reads back as it, if there is one. When
// the nearest does not read back, only its two neighbours can (any other lies beyond one of
// them), so this is exact, not a guess.
template <typename T>
bool ReadingBack(const Decimal& many, T magnitude, int p, Decimal& found) {
  const Decimal nearest = Nearest(many, magnitude, p);
  if (ReadsBackAs(nearest, magnitude)) {
    found = nearest;
    return true;
  }
  for (int direction : {-1, 1}) {
    const Decimal other = Neighbour(nearest, direction);
    if (ReadsBackAs(other, magnitude)) {
      found = other;
      return true;
    }
  }
  return false;
}

// The fewest significant digits that read back as `magnitude`, and of those the nearest to it.
// A decimal that reads back still does with a zero appended, so the fewest are found by halving.
template <typename T>
Decimal ShortestDigits(T magnitude, int most_digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", kMostDigits - 1, static_cast<double>(magnitude));
  const Decimal many = FromPrintf(text);
  Decimal best;
  ReadingBack(many, magnitude, most_digits, best);  // the nearest of most_digits always does
  int low = 1;
  int high = most_digits;  // some decimal of `high` digits reads back
  while (low < high) {
    const int middle = (low + high) / 2;
    Decimal found;
    if (ReadingBack(many, magnitude, middle, found)) {
      best = found;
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
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  const std::string digits(d.digits, static_cast<std::size_t>(d.count));
  const int n = d.count;
  std::string fixed;
  if (d.exponent >= n - 1) {
    // A whole number: of the fixed texts of the fewest characters, the exact value is nearest.
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(magnitude));
    fixed = text;
  } else if (d.exponent >= 0) {
    fixed = digits.substr(0, static_cast<std::size_t>(d.exponent + 1)) + "." +
            digits.substr(static_cast<std::size_t>(d.exponent + 1));
  } else {
    fixed = "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + digits;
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
