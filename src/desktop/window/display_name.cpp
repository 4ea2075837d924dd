/*
 * Splits a display name at its first colon, then at the first dot after that, and takes only
 * decimal digits for the number and the screen, which is checked and then dropped.
 */
#include "desktop/window/display_name.h"

#include <algorithm>

#include "document/one_line.h"

namespace squirmaloo {

namespace {

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

constexpr std::size_t kShownLength = 64;

}  // namespace

std::optional<DisplayName> ParseDisplayName(std::string_view name) {
  if (name.size() > kLongestDisplayName) return std::nullopt;
  // The first colon ends the host, so "::1:0" leaves ":1:0" and is refused.
  const std::size_t colon = name.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view rest = name.substr(colon + 1);
  const std::size_t dot = rest.find('.');
  if (dot != std::string_view::npos) {
    if (!AllDigits(rest.substr(dot + 1))) return std::nullopt;
    rest = rest.substr(0, dot);
  }
  if (!AllDigits(rest) || rest.size() > 5) return std::nullopt;
  DisplayName parsed;
  parsed.host = std::string(name.substr(0, colon));
  // At most five digits keep this within int; ":10.0" gives 10.
  for (const char c : rest) parsed.number = parsed.number * 10 + (c - '0');
  return parsed;
}

std::string ShownDisplayName(std::string_view name) {
  if (name.size() <= kShownLength) return OneLine(name);
  // Cut between characters, not inside one.
  std::size_t cut = kShownLength;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  // A two-byte character at bytes 63 and 64 moves the cut back to 63.
  return OneLine(name.substr(0, cut)) + "...";
}

}  // namespace squirmaloo
