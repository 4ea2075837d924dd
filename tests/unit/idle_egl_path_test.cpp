// Where the game finds its EGL that draws nothing: beside the executable (the build folder), else
// in the installed library folder found from it; nowhere else, the working directory least of all.
#include "desktop/window/idle_egl_hint.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace squirmaloo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFile = "libsquirmaloo-idle-egl.so";

TEST(IdleEglPath, BesideTheExecutableThenInstalledThenNone) {
  const fs::path root = testing::ScratchFolder("idle-egl");
  struct Case {
    const char* name;
    bool beside;
    bool installed;
    bool in_working_directory;
    const char* expected;  // relative to root, "" for none
  };
  const Case cases[] = {
      {"build folder", true, false, false, "usr/games/libsquirmaloo-idle-egl.so"},
      {"installed", false, true, false, "usr/games/../lib/games/squirmaloo/libsquirmaloo-idle-egl.so"},
      {"both: beside wins", true, true, false, "usr/games/libsquirmaloo-idle-egl.so"},
      {"working directory only", false, false, true, ""},
      {"nowhere", false, false, false, ""},
  };
  const fs::path previous = fs::current_path();
  for (const Case& c : cases) {
    fs::remove_all(root);
    fs::create_directories(root / "usr/games");
    fs::create_directories(root / "usr/lib/games/squirmaloo");
    fs::create_directories(root / "home");
    if (c.beside) std::ofstream(root / "usr/games" / kFile) << "ELF";
    if (c.installed) std::ofstream(root / "usr/lib/games/squirmaloo" / kFile) << "ELF";
    if (c.in_working_directory) std::ofstream(root / "home" / kFile) << "ELF";
    fs::current_path(root / "home");
    const fs::path found = IdleEglPath(root / "usr/games", "../lib/games/squirmaloo");
    fs::current_path(previous);
    EXPECT_EQ(found, std::string(c.expected).empty() ? fs::path() : root / c.expected) << c.name;
  }
  EXPECT_EQ(IdleEglPath(fs::path(), "../lib/games/squirmaloo"), fs::path())
      << "an executable folder SDL could not tell";
  fs::remove_all(root);
}

}  // namespace
}  // namespace squirmaloo
