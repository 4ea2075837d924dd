// A count or a seed given on a command line: all digits and in range, or nothing, so a typo
// is refused instead of read as 0.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace squirmaloo::testing {

inline std::optional<std::uint64_t> WholeNumber(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace squirmaloo::testing
