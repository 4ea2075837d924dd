// The Compose table is left out only while the window opens: XCOMPOSEFILE names a table of no
// sequences, readable as a file, and comes back as it was, set or not, for the programs the game
// starts.
#include "desktop/window/compose_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace squirmaloo {
namespace {

TEST(ComposeTable, LeftOutWhileTheWindowOpensThenAsItWas) {
  for (const char* before : {static_cast<const char*>(nullptr), "/home/player/.XCompose"}) {
    if (before != nullptr) {
      setenv("XCOMPOSEFILE", before, 1);
    } else {
      unsetenv("XCOMPOSEFILE");
    }
    {
      const ComposeTableLeftOut left_out;
      const char* during = std::getenv("XCOMPOSEFILE");
      ASSERT_NE(during, nullptr);
      std::ifstream table(during);
      ASSERT_TRUE(table) << during;
      std::ostringstream text;
      text << table.rdbuf();
      // Nothing but comment lines, and not empty: xkbcommon refuses an empty file.
      ASSERT_FALSE(text.str().empty());
      std::istringstream lines(text.str());
      for (std::string line; std::getline(lines, line);) EXPECT_EQ(line.rfind('#', 0), 0u) << line;
    }
    const char* after = std::getenv("XCOMPOSEFILE");
    if (before == nullptr) {
      EXPECT_EQ(after, nullptr);
    } else {
      ASSERT_NE(after, nullptr);
      EXPECT_EQ(std::string(after), before);
    }
  }
  unsetenv("XCOMPOSEFILE");
}

}  // namespace
}  // namespace squirmaloo
