#include "motion/tag_ids.h"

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
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, id);
  text.assign(buffer, result.ptr);
}

int TagSlots::GetLarge(TagId id) const {
  const auto found = large_.find(id);
  return found == large_.end() ? -1 : found->second;
}

}  // namespace squirmaloo
