// The sound tests' fixture: SDL's disk audio driver writing what reaches the output to a raw
// file (signed 16-bit stereo samples) in a scratch folder of the test's own, which is the
// working directory meanwhile, so the sound service finds there the files the test writes.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace squirmaloo::testing {

class DiskAudioFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = ScratchFolder("sound");
    std::filesystem::create_directories(folder_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    OutputTo("out.raw");
    ASSERT_EQ(SDL_Init(0), 0);
  }
  void TearDown() override {
    SDL_Quit();
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }

  // The file of the folder that the next Sound opened writes its output to.
  void OutputTo(const std::string& name) {
    setenv("SDL_DISKAUDIOFILE", (folder_ / name).c_str(), 1);
  }

  // Samples of the left channel written to that file; its Sound must have been closed first.
  std::vector<std::int16_t> Output(const std::string& name = "out.raw") const {
    std::ifstream in(folder_ / name, std::ios::binary);
    std::vector<std::int16_t> left;
    std::int16_t frame[2];
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) left.push_back(frame[0]);
    return left;
  }

  static int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
  }

  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

}  // namespace squirmaloo::testing
