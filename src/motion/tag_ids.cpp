#include "motion/tag_ids.h"

#include <charconv>

namespace squirmaloo {

namespace {

bool PlainDecimal(const std::string& text, TagId& value) {
  if (text.empty() || text.size() > 9) return false;
  if (text.size() > 1 && text[0] == '0') return false;
  TagId number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + static_cast<TagId>(c - '0');
  }
  value = number;
  return true;
}

}  // namespace

TagId TagIds::Of(const std::string& text) {
  TagId value = 0;
  if (PlainDecimal(text, value)) return value;
  const auto [found, added] =
      others_.try_emplace(text, kFirstOtherTag + static_cast<TagId>(other_texts_.size()));
  if (added) other_texts_.push_back(text);
  return found->second;
}

std::string TagIds::Text(TagId id) const {
  if (id >= kFirstOtherTag) return other_texts_[id - kFirstOtherTag];
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, id);
  return std::string(buffer, result.ptr);
}

int TagSlots::Get(TagId id) const {
  if (id < small_.size()) return small_[id];
  const auto found = large_.find(id);
  return found == large_.end() ? -1 : found->second;
}

void TagSlots::Set(TagId id, int value) {
  if (id < small_.size()) {
    small_[id] = value;
  } else {
    large_[id] = value;
  }
}

}  // namespace squirmaloo
