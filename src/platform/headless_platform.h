// A platform without window, sound device or clock: it records what the game asked of it.
// Used by the replay driver and the tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/random_source.h"
#include "playfield/layout.h"

namespace squirmaloo {

// Plays of one file in a row. A single tick can play a file tens of millions of times, so the
// plays are held as runs: memory stays bounded by the playfield.
struct SoundRun {
  std::string file_name;
  std::uint64_t plays = 0;
  bool operator==(const SoundRun&) const = default;
};

class HeadlessPlatform : public Platform {
 public:
  void PlaySound(const std::string& file_name) override;
  float Random() override;
  void MessageBox(const std::string& text) override { messages.push_back(text); }
  void End() override { ended = true; }
  float WindowWidth() const override { return width; }
  float WindowHeight() const override { return height; }

  // Values handed out by the first draws, before the built-in generator takes over.
  std::deque<float> supplied_random;

  float width = OuterWidth(kClientWidth);
  float height = OuterHeight(kClientHeight);
  std::vector<SoundRun> sounds;  // every play, in order
  std::vector<std::string> messages;
  bool ended = false;
  std::size_t draws = 0;

 private:
  RandomSource generator_;
};

}  // namespace squirmaloo
