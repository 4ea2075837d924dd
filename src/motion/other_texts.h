// Ids for the texts that have none by rule (a heading other than the four, a Tag that is no worm
// number): each text gets the next id from `first` up the first time it is met, and each id gives
// its text back, so two such texts are equal exactly when their ids are.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace squirmaloo {

class OtherTexts {
 public:
  explicit OtherTexts(std::uint32_t first) : first_(first) {}

  std::uint32_t Of(const std::string& text) {
    const auto [found, added] =
        ids_.try_emplace(text, first_ + static_cast<std::uint32_t>(texts_.size()));
    if (added) texts_.push_back(text);
    return found->second;
  }
  const std::string& Text(std::uint32_t id) const { return texts_[id - first_]; }

 private:
  std::uint32_t first_;
  std::unordered_map<std::string, std::uint32_t> ids_;
  std::vector<std::string> texts_;
};

}  // namespace squirmaloo
