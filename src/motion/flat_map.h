// A small open-addressing hash table from a key to an int, for the per-tick indexes: one
// allocation, no node per entry, so building it for tens of thousands of shapes stays cheap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace squirmaloo {

inline std::uint64_t MixBits(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

inline std::uint64_t HashOf(std::uint64_t key) { return MixBits(key); }

// Key needs operator== and a free function HashOf(const Key&).
template <class Key>
class FlatMap {
 public:
  explicit FlatMap(std::size_t expected = 16) { Rehash(Capacity(expected)); }

  // The value stored for `key`, or -1.
  int Find(const Key& key) const {
    for (std::size_t slot = HashOf(key) & mask_;; slot = (slot + 1) & mask_) {
      if (values_[slot] < 0) return -1;
      if (keys_[slot] == key) return values_[slot];
    }
  }

  // The value stored for `key`; stores `value` first if the key is new. Values must be >= 0.
  int FindOrInsert(const Key& key, int value) {
    if (2 * (size_ + 1) > values_.size()) Rehash(values_.size() * 2);
    std::size_t slot = HashOf(key) & mask_;
    for (; values_[slot] >= 0; slot = (slot + 1) & mask_) {
      if (keys_[slot] == key) return values_[slot];
    }
    keys_[slot] = key;
    values_[slot] = value;
    ++size_;
    return value;
  }

  // Replaces the value of a key already stored, or stores it.
  void Set(const Key& key, int value) {
    if (2 * (size_ + 1) > values_.size()) Rehash(values_.size() * 2);
    std::size_t slot = HashOf(key) & mask_;
    for (; values_[slot] >= 0; slot = (slot + 1) & mask_) {
      if (keys_[slot] == key) {
        values_[slot] = value;
        return;
      }
    }
    keys_[slot] = key;
    values_[slot] = value;
    ++size_;
  }

 private:
  static std::size_t Capacity(std::size_t expected) {
    std::size_t capacity = 16;
    while (capacity < 2 * expected) capacity *= 2;
    return capacity;
  }

  void Rehash(std::size_t capacity) {
    std::vector<Key> old_keys(capacity);
    std::vector<int> old_values(capacity, -1);
    old_keys.swap(keys_);
    old_values.swap(values_);
    mask_ = capacity - 1;
    size_ = 0;
    for (std::size_t i = 0; i < old_values.size(); ++i) {
      if (old_values[i] >= 0) Set(old_keys[i], old_values[i]);
    }
  }

  std::vector<Key> keys_;
  std::vector<int> values_;  // -1 marks an empty slot
  std::size_t mask_ = 0;
  std::size_t size_ = 0;
};

}  // namespace squirmaloo
