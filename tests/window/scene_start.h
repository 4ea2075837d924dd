// The start of a test scene: the state of a replay document read from standard input, over the
// stored layout, so a test can begin the real game wherever it needs.
#pragma once

#include <cstdio>
#include <exception>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "document/state_json.h"
#include "playfield/layout.h"

namespace squirmaloo::testing {

// Nothing, with one line on stderr naming `program`, when the document or its state is bad.
inline std::optional<Playfield> ReadSceneStart(const char* program) {
  const std::string text(std::istreambuf_iterator<char>(std::cin), {});
  Playfield field = StartUp();
  try {
    WindowSize ignored;
    MergeState(nlohmann::json::parse(text).at("state"), field, ignored);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", program, error.what());
    return std::nullopt;
  }
  return field;
}

// The FILE of `--record FILE`, empty when the arguments are none; nothing, with the usage on
// stderr naming `program`, for any other arguments.
inline std::optional<std::string> RecordArgument(int argc, char** argv, const char* program) {
  if (argc == 3 && std::string(argv[1]) == "--record") return std::string(argv[2]);
  if (argc == 1) return std::string();
  std::fprintf(stderr, "%s: usage: %s [--record FILE] < DOCUMENT\n", program, program);
  return std::nullopt;
}

}  // namespace squirmaloo::testing
