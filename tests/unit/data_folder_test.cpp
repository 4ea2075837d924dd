// Which copy of a sound the game opens: the working directory's, else the one beside the
// executable, else the installed one found from the executable, laid out in a scratch folder like
// an install.
#include "desktop/system/data_folder.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace squirmaloo {
namespace {

namespace fs = std::filesystem;

class DataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = testing::ScratchFolder("data");
    fs::remove_all(root_);
    fs::create_directories(root_ / "usr/bin");
    fs::create_directories(root_ / "usr/share/squirmaloo");
    fs::create_directories(root_ / "home");
    previous_ = fs::current_path();
    fs::current_path(root_ / "home");
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(root_);
  }
  static void Touch(const fs::path& path) { std::ofstream(path) << "RIFF"; }
  fs::path Installed(const std::string& name) const { return root_ / "usr/bin/../share/squirmaloo" / name; }
  std::string Lookup(const std::string& name) const {
    return DataFilePath(name, root_ / "usr/bin", "../share/squirmaloo");
  }

  fs::path root_;
  fs::path previous_;
};

TEST_F(DataFolder, WorkingDirectoryFirstThenBesideTheExecutableThenInstalledThenTheBareName) {
  enum Opens { kBareName, kBeside, kInstalled };
  struct Case {
    bool in_working_directory;
    bool beside;
    bool installed;
    Opens opens;
  };
  const Case cases[] = {
      {true, true, true, kBareName},     // a player's own file in the working directory wins
      {true, false, false, kBareName},   // started in the build folder, as always
      {false, true, true, kBeside},      // a built game started from elsewhere
      {false, true, false, kBeside},
      {false, false, true, kInstalled},  // the installed game started from anywhere
      {false, false, false, kBareName},  // nowhere: the bare name, which fails to open as missing
  };
  const fs::path beside = root_ / "usr/bin/eat.wav";
  for (const Case& c : cases) {
    fs::remove(root_ / "home/eat.wav");
    fs::remove(beside);
    fs::remove(Installed("eat.wav"));
    if (c.in_working_directory) Touch(root_ / "home/eat.wav");
    if (c.beside) Touch(beside);
    if (c.installed) Touch(Installed("eat.wav"));
    const std::string expected = c.opens == kBeside      ? beside.string()
                                 : c.opens == kInstalled ? Installed("eat.wav").string()
                                                         : "eat.wav";
    EXPECT_EQ(Lookup("eat.wav"), expected) << "in the working directory " << c.in_working_directory
                                           << ", beside " << c.beside << ", installed " << c.installed;
  }
}

TEST_F(DataFolder, EachFileIsLookedUpOnItsOwn) {
  Touch(root_ / "home/eat.wav");
  Touch(Installed("eat.wav"));
  Touch(Installed("pop.wav"));
  EXPECT_EQ(Lookup("eat.wav"), "eat.wav");
  EXPECT_EQ(Lookup("pop.wav"), Installed("pop.wav").string());
  EXPECT_EQ(Lookup("split.wav"), "split.wav");
}

TEST_F(DataFolder, NameWithAFolderIsNotLookedForInTheGamesFolders) {
  // Both would be found, were the name joined to the executable's folder or the data folder.
  Touch(root_ / "usr/eat.wav");
  Touch(root_ / "usr/share/eat.wav");
  for (const char* name : {"../eat.wav", "./../eat.wav"}) EXPECT_EQ(Lookup(name), name);
  Touch(root_ / "usr/bin/eat.wav");
  EXPECT_EQ(Lookup("../bin/eat.wav"), "../bin/eat.wav");
}

TEST_F(DataFolder, UnknownExecutableFolderLeavesTheWorkingDirectory) {
  // Were the data folder taken relative to the working directory, it would be found from here.
  fs::current_path(root_ / "usr/bin");
  Touch(Installed("eat.wav"));
  EXPECT_EQ(DataFilePath("eat.wav", fs::path(), "../share/squirmaloo"), "eat.wav");
}

}  // namespace
}  // namespace squirmaloo
