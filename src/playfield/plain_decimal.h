// Plain decimal text: digits only, no sign, no leading zero ("0" itself is plain). The one reader
// of it, for the counters' captions and for the Tags read as worm numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace squirmaloo {

// The value of `text` when it is plain decimal of at most `most_digits` digits (at most 9, so
// the value fits), else nothing.
inline std::optional<std::uint32_t> PlainDecimal(std::string_view text, std::size_t most_digits) {
  const std::size_t size = text.size();
  if (size == 0 || size > most_digits || (size > 1 && text[0] == '0')) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : text) {
    const auto digit = static_cast<std::uint32_t>(static_cast<unsigned char>(c) - '0');
    if (digit > 9) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace squirmaloo
