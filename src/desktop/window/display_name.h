// Reading an X display name, [host]:number[.screen], without a regular expression (the standard
// one recurses once per character, so a long name overflowed the stack), and showing a name in
// a message as one short line whatever it holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace squirmaloo {

// No real name comes near this: a host name has at most 253 characters.
inline constexpr std::size_t kLongestDisplayName = 300;

struct DisplayName {
  std::string host;  // empty (or "unix"): this machine's socket
  int number = 0;    // at most five digits: more names no port and fits no socket path
};

// Nothing when `name` is not of that form or is longer than kLongestDisplayName.
std::optional<DisplayName> ParseDisplayName(std::string_view name);

// `name` for a message: its first 64 characters (and "..." for the rest), escaped as one line.
std::string ShownDisplayName(std::string_view name);

}  // namespace squirmaloo
