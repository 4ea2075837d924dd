#include "motion/tag_ids.h"

#include <algorithm>
#include <charconv>

namespace squirmaloo {

TagId TagIds::OfOther(const std::string& text) {
  const auto [found, added] =
      others_.try_emplace(text, kFirstOtherTag + static_cast<TagId>(other_texts_.size()));
  if (added) other_texts_.push_back(text);
  return found->second;
}

std::string TagIds::Text(TagId id) const {
  std::string text;
  WriteText(id, text);
  return text;
}

void TagIds::WriteText(TagId id, std::string& text) const {
  if (id >= kFirstOtherTag) {
    text = other_texts_[id - kFirstOtherTag];
    return;
  }
  // A text of the same length is written over in place.
  char buffer[16];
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
