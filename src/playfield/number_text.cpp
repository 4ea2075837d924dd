#include "playfield/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <dragonbox/dragonbox.h>
#include <fast_float/fast_float.h>

namespace squirmaloo {

namespace {

// A decimal of significant digits: d.ddd times ten to `exponent`.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// The decimal as "d.ddde+XX": exponent form, as std::to_chars writes it.
std::string ExponentText(const Decimal& d) {
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) {
    text += '.';
    text.append(d.digits, 1);
  }
  char tail[16];
  std::snprintf(tail, sizeof tail, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return text + tail;
}

// The fewest significant digits that read back as `magnitude` (finite, above zero), and of those
// the nearest to it, with no trailing zero.
template <typename T>
Decimal ShortestDigits(T magnitude) {
  const auto shortest = jkj::dragonbox::to_decimal(magnitude, jkj::dragonbox::policy::sign::ignore,
                                                    jkj::dragonbox::policy::trailing_zero::remove);
  Decimal d{std::to_string(shortest.significand), 0};
  d.exponent = shortest.exponent + static_cast<int>(d.digits.size()) - 1;
  return d;
}

template <typename T>
std::string Shortest(T value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  const T magnitude = std::fabs(value);
  const Decimal d = ShortestDigits(magnitude);
  const std::string& digits = d.digits;
  const int n = static_cast<int>(digits.size());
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

std::string ShortestText(float value) { return Shortest(value); }

std::string ShortestText(double value) { return Shortest(value); }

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
