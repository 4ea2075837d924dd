// Headings compared as numbers within one movement tick. A heading is any text: the four
// headings have the ids 0 to 3, the empty text (a part grown in this tick) 4, and every other
// text an id of its own from 5 up, so two headings are equal exactly when their ids are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "motion/headings.h"
#include "motion/other_texts.h"

namespace squirmaloo {

using HeadingId = std::uint32_t;
constexpr HeadingId kNorthId = 0;
constexpr HeadingId kEastId = 1;
constexpr HeadingId kSouthId = 2;
constexpr HeadingId kWestId = 3;
constexpr HeadingId kNoHeadingId = 4;  // the empty text

inline bool IsHeading(HeadingId id) { return id <= kWestId; }

class HeadingIds {
 public:
  HeadingId Of(const std::string& text) {
    // The four, and the empty text, by length and their first letter.
    switch (text.size()) {
      case 0:
        return kNoHeadingId;
      case 4:
        if (text == kEast) return kEastId;
        if (text == kWest) return kWestId;
        break;
      case 5:
        if (text == kNorth) return kNorthId;
        if (text == kSouth) return kSouthId;
        break;
      default:
        break;
    }
    return others_.Of(text);
  }
  std::string_view Text(HeadingId id) const {
    switch (id) {
      case kNorthId:
        return kNorth;
      case kEastId:
        return kEast;
      case kSouthId:
        return kSouth;
      case kWestId:
        return kWest;
      case kNoHeadingId:
        return {};
      default:
        return others_.Text(id);
    }
  }

 private:
  OtherTexts others_{kNoHeadingId + 1};
};

}  // namespace squirmaloo
