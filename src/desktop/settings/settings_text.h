// The settings as the text of their file: lines of `key = value`, with blank lines, comments
// (# or ;) and [section] headers passed over. Plain functions over strings, with no file or
// platform in them, so the parser can be tested and fuzzed on its own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/settings/settings.h"

namespace squirmaloo {

// No settings file is nearly this long; a longer one is not read at all.
inline constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

// The settings a text holds, `defaults` where it names none. A key the game does not know (a
// later version's) is passed over; anything else that is not a well-formed line, or a known key
// with a value out of its range (a key that cannot steer, one key for both turns), makes the
// whole text unusable: nullopt.
std::optional<Settings> ParseSettings(std::string_view text, const Settings& defaults = {});

// The text of a settings file; ParseSettings reads it back as `settings` exactly.
std::string SettingsText(const Settings& settings);

}  // namespace squirmaloo
