// Tags compared as numbers. A Tag is any text; equal texts must mean the same worm. The plain
// decimal text of a number below 10^9 (no sign, no leading zero) is that number, and every other
// text gets a number of its own from 10^9 up, so two Tags are equal exactly when their ids are.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "motion/other_texts.h"
#include "playfield/plain_decimal.h"

namespace squirmaloo {

using TagId = std::uint32_t;
constexpr TagId kFirstOtherTag = 1'000'000'000;

class TagIds {
 public:
  TagId Of(const std::string& text) {
    // Most Tags are the text of a worm number: read here, the rest out of line.
    if (const auto number = PlainDecimal(text, 9)) return *number;
    return others_.Of(text);
  }
  std::string Text(TagId id) const;
  // Text(id), written into `text` in place.
  void WriteText(TagId id, std::string& text) const;

 private:
  OtherTexts others_{kFirstOtherTag};
};

// A slot of int for every id, -1 until set: a flat table for the ids below `flat` (at most the
// worm numbers), a hash table for the rest. A small board sizes the flat table to its counts.
class TagSlots {
 public:
  explicit TagSlots(TagId flat = kSmall) : small_(std::min(flat, kSmall), -1) {}
  int Get(TagId id) const { return id < small_.size() ? small_[id] : GetLarge(id); }
  void Set(TagId id, int value) {
    if (id < small_.size()) {
      small_[id] = value;
    } else {
      large_[id] = value;
    }
  }

 private:
  int GetLarge(TagId id) const;

  static constexpr TagId kSmall = 32768;
  std::vector<int> small_;
  std::unordered_map<TagId, int> large_;
};

}  // namespace squirmaloo
