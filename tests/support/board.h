// Builds playfields for tests in a few lines, and runs handlers until something happens.
// Boards too large to write out by hand (the counters at their limits) are built here, not
// stored as fixture files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless_platform.h"
#include "playfield/counters.h"
#include "playfield/layout.h"

namespace squirmaloo::testing {

// Every play the platform heard, one entry per play, in order.
inline std::vector<std::string> Plays(const HeadlessPlatform& platform) {
  std::vector<std::string> plays;
  for (const SoundRun& run : platform.sounds) plays.insert(plays.end(), run.plays, run.file_name);
  return plays;
}

// How many plays the platform heard: of the file named, or of every file.
inline std::uint64_t PlayCount(const HeadlessPlatform& platform, std::string_view file_name = {}) {
  std::uint64_t count = 0;
  for (const SoundRun& run : platform.sounds) {
    if (file_name.empty() || run.file_name == file_name) count += run.plays;
  }
  return count;
}

// A part of 405 x 405 twips, visible, of worm `tag`.
inline Shape Part(float left, float top, std::string tag = "0") {
  Shape part = StartUp().Worm[0];
  part.Left = left;
  part.Top = top;
  part.Tag = std::move(tag);
  return part;
}

// A food of 255 x 255 twips.
inline Shape Food(float left, float top, Color colour = kRed, bool visible = true) {
  Shape food = StartUp().Food[0];
  food.Left = left;
  food.Top = top;
  food.FillColor = colour;
  food.Visible = visible;
  return food;
}

// Replaces the parts and their headings; Parts follows.
inline void SetParts(Playfield& field, std::vector<Shape> parts, std::vector<std::string> headings) {
  field.Parts.Caption = NumberText(static_cast<double>(parts.size()) - 1);
  field.Worm = std::move(parts);
  field.PartDir = std::move(headings);
}

// Replaces the food; Foodnum follows.
inline void SetFood(Playfield& field, std::vector<Shape> food) {
  field.Foodnum.Caption = NumberText(static_cast<double>(food.size()) - 1);
  field.Food = std::move(food);
}

// Replaces the head table; Worms follows.
inline void SetHeads(Playfield& field, std::vector<std::int16_t> heads) {
  field.Worms.Caption = NumberText(static_cast<double>(heads.size()) - 1);
  field.WormHead = std::move(heads);
}

// Runs `step` until `done` holds, at most `max_steps` times. Returns how many steps it took, or
// nothing when the limit came first.
inline std::optional<std::size_t> RunUntil(const std::function<void()>& step,
                                           const std::function<bool()>& done,
                                           std::size_t max_steps) {
  for (std::size_t steps = 0; steps <= max_steps; ++steps) {
    if (done()) return steps;
    if (steps < max_steps) step();
  }
  return std::nullopt;
}

}  // namespace squirmaloo::testing
