/*
 * Turns ids back into Tag text and looks up slots past the flat table. Ids from kFirstOtherTag up
 * are read from others_; smaller ones are their own decimal digits.
 */
#include "motion/tag_ids.h"

#include <algorithm>
#include <charconv>

namespace squirmaloo {

std::string TagIds::Text(TagId id) const {
  std::string text;
  WriteText(id, text);
  return text;
}

void TagIds::WriteText(TagId id, std::string& text) const {
  if (id >= kFirstOtherTag) {
    text = others_.Text(id);
    return;
  }
  // A text of the same length is written over in place.
  char buffer[16];
  // An id here is below 10^9, so it has at most nine digits and the conversion cannot run out of
  // room.
  const char* const end = std::to_chars(buffer, buffer + sizeof buffer, id).ptr;
  const auto length = static_cast<std::size_t>(end - buffer);
  if (text.size() == length) {
    std::copy(static_cast<const char*>(buffer), end, text.begin());
  } else {
    text.assign(buffer, length);
  }
}

int TagSlots::GetLarge(TagId id) const {
  const auto found = large_.find(id);
  return found == large_.end() ? -1 : found->second;
}

}  // namespace squirmaloo
