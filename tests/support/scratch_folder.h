// A folder of the running test's own under the system's temporary folder, named by the process
// and the test, so runs side by side (ctest -j, several checkouts at once) never share one.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace squirmaloo::testing {

inline std::filesystem::path ScratchFolder(const std::string& what) {
  std::string name = "squirmaloo-" + what + "-" + std::to_string(getpid());
  if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
    name += std::string("-") + test->test_suite_name() + "-" + test->name();
  }
  std::replace(name.begin(), name.end(), '/', '-');  // parameterised tests' names hold slashes
  return std::filesystem::temp_directory_path() / name;
}

}  // namespace squirmaloo::testing
