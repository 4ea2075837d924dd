// The replay documents the benchmarks read: one at the limits (32768 parts, 32768 worms, 1000
// foods, one tick) and one of 32768 parts over 50 worm numbers and no events, where only reading,
// checking and printing count.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace squirmaloo::replay_documents {

inline constexpr int kParts = 32768;
inline constexpr int kColumns = 182;

// 32768 one-part worms side by side over a large window, and 1000 foods between their rows.
inline std::string LimitDocument() {
  using nlohmann::json;
  json state;
  state["Width"] = kColumns * 405 + 405;
  state["Height"] = kColumns * 405 + 405;
  state["Parts"] = std::to_string(kParts - 1);
  state["Worms"] = std::to_string(kParts - 1);
  state["Foodnum"] = "999";
  json worm = json::array();
  json heads = json::array();
  for (int i = 0; i < kParts; ++i) {
    worm.push_back({{"Left", (i % kColumns) * 405 + 405}, {"Top", (i / kColumns) * 405},
                    {"Tag", std::to_string(i)}});
    heads.push_back(i);
  }
  json food = json::array();
  for (int i = 0; i < 1000; ++i) {
    food.push_back({{"Left", (i * 7919) % (kColumns * 405)}, {"Top", (i * 104729) % (kColumns * 405) + 75}});
  }
  state["Worm"] = worm;
  state["Food"] = food;
  state["PartDir"] = json(std::vector<std::string>(kParts, "West"));
  state["WormHead"] = heads;
  return json{{"state", state}, {"events", {"tick"}}}.dump();
}

// 32768 parts over 50 worm numbers, whole and fractional positions, no events.
inline std::string PlainDocument() {
  using nlohmann::json;
  json worm = json::array();
  json headings = json::array();
  for (int i = 0; i < kParts; ++i) {
    worm.push_back({{"Left", 100 + i * 0.5}, {"Top", 1000 + i % 97}, {"Width", 405},
                    {"Height", 405}, {"Visible", true}, {"Tag", std::to_string(i % 50)}});
    headings.push_back("West");
  }
  json state = {{"Parts", std::to_string(kParts - 1)}, {"Worm", worm}, {"PartDir", headings}};
  return json{{"state", state}, {"events", json::array()}}.dump();
}

inline const std::string& AtTheLimits() {
  static const std::string text = LimitDocument();
  return text;
}

inline const std::string& Plain() {
  static const std::string text = PlainDocument();
  return text;
}

}  // namespace squirmaloo::replay_documents
