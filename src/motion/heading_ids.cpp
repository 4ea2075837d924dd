/*
 * Gives each text not met before the next id from kFirstOther up, so an id minus kFirstOther is
 * that text's index in the list.
 */
#include "motion/heading_ids.h"

namespace squirmaloo {

namespace {

constexpr HeadingId kFirstOther = kNoHeadingId + 1;

}  // namespace

const std::string& HeadingIds::OtherText(HeadingId id) const { return other_texts_[id - kFirstOther]; }

HeadingId HeadingIds::Other(const std::string& text) {
  const auto [found, added] =
      others_.try_emplace(text, kFirstOther + static_cast<HeadingId>(other_texts_.size()));
  if (added) other_texts_.push_back(text);
  return found->second;
}

}  // namespace squirmaloo
