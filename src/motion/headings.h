// The four headings, always compared as exact text. Any other text is no heading and means
// the part does not move (in play: the empty heading of a freshly grown part).
#pragma once

#include <string_view>

namespace squirmaloo {

inline constexpr std::string_view kNorth = "North";  // Top decreases
inline constexpr std::string_view kEast = "East";    // Left increases
inline constexpr std::string_view kSouth = "South";  // Top increases
inline constexpr std::string_view kWest = "West";    // Left decreases

}  // namespace squirmaloo
