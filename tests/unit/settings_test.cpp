// The settings file: its text read and written, and the file kept, with every kind of bad file
// giving the defaults without a word.
#include "desktop/settings/settings_file.h"
#include "desktop/settings/settings_text.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace squirmaloo {
namespace {

namespace fs = std::filesystem;

// Exercises the settings text and its file from both ends. Made builds the values that most tests
// compare with. The SettingsText tests take ParseSettings and SettingsText alone, in memory; the
// SettingsFile fixture then gives each test a fresh scratch folder and a path in it, where a
// SettingsStore loads when constructed and writes through Change. What reached the disk is judged
// by parsing the file again, apart from what the store holds in memory. The last two tests set
// environment variables of the whole process and put them back afterwards.
Settings Made(int volume, bool muted, bool help_seen, std::optional<WindowPoints> window,
              SteeringKeys keys = {}) {
  Settings settings;
  settings.keys = keys;
  settings.volume = volume;
  settings.muted = muted;
  settings.help_seen = help_seen;
  settings.window = window;
  return settings;
}

TEST(SettingsText, WhatIsWrittenIsReadBackExactly) {
  // The window sides and volumes at the edge of what is accepted are among these: 16384 passes
  // here and 16385 is refused further down, as volumes 1 and 8 pass and 0 and 9 do not.
  const Settings cases[] = {
      Settings{},
      Made(1, true, true, WindowPoints{100, 100}),
      Made(5, false, true, WindowPoints{16384, 415}),
      Made(8, true, false, std::nullopt),
      Made(3, false, true, std::nullopt, SteeringKeys{'A', 'D'}),
      Made(3, false, true, std::nullopt, SteeringKeys{kKeyRight, kKeyLeft}),
      Made(3, false, true, std::nullopt, SteeringKeys{100, 102}),
      Made(3, false, true, std::nullopt, SteeringKeys{220, 188}),
      Made(3, false, true, std::nullopt, SteeringKeys{33, '7'}),
  };
  for (const Settings& settings : cases) {
    const auto read = ParseSettings(SettingsText(settings));
    // Stops the test before an empty optional is dereferenced.
    ASSERT_TRUE(read) << SettingsText(settings);
    EXPECT_EQ(*read, settings) << SettingsText(settings);
  }
}

// A key the parser does not know, such as colour, is passed over, and the last line needs no line
// end. Spaces are free around the equals sign, though not inside a value: 640 x 480 is refused
// below.
TEST(SettingsText, LinesAsPeopleWriteThem) {
  // An editor's byte order mark, CRLF line ends, spaces, comments, a section, a later key.
  const auto read = ParseSettings(
      "\xef\xbb\xbfvolume=3\r\n[squirmaloo]\r\n; a comment\n\n# another\n"
      "muted =true\nhelp_seen\t=  true  \nwindow = 640x480\ncolour = blue\nvolume = 4");
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, Made(4, true, true, WindowPoints{640, 480}));  // the last volume wins
}

// The keys that steer, by the names a keyboard labels them with, in any case, with or without
// spaces, as a page names them too; an arrow stays the other turn's unless named.
TEST(SettingsText, KeysNamedToSteer) {
  // Letters come out as capitals whichever case the text has. Arrows may trade places when both
  // are named, but "left = right" by itself is refused below, since the right arrow would then
  // still steer right as well.
  const struct {
    const char* text;
    SteeringKeys keys;
  } cases[] = {
      {"left = a\nright = d", {'A', 'D'}},
      {"left = A\nright = D", {'A', 'D'}},
      {"left = z", {'Z', kKeyRight}},
      {"right = 6", {kKeyLeft, '6'}},
      {"left = Keypad 4\nright = keypad6", {100, 102}},
      {"left = PageUp\nright = page down", {33, 34}},
      {"left = ArrowRight\nright = Arrow Left", {kKeyRight, kKeyLeft}},
      {"left = ,\nright = .", {188, kKeyPeriod}},
      {"left = up\nright = down", {38, 40}},
  };
  for (const auto& c : cases) {
    const auto read = ParseSettings(c.text);
    ASSERT_TRUE(read) << c.text;
    EXPECT_EQ(read->keys, c.keys) << c.text;
  }
  // The newline in front makes this look for a line that begins with the key, not for the words
  // somewhere within a line.
  EXPECT_EQ(SettingsText(Settings{}).find("\nleft ="), std::string::npos) << "the arrows are not written";
  EXPECT_NE(SettingsText(Made(3, false, true, std::nullopt, SteeringKeys{'A', 'D'})).find("left = A\nright = D\n"),
            std::string::npos);
}

TEST(SettingsText, EmptyTextGivesTheDefaults) {
  // An empty optional never equals a Settings, so this also shows that the text was accepted.
  EXPECT_EQ(ParseSettings(""), Settings{});
  EXPECT_EQ(ParseSettings("\n\n   \n"), Settings{});
}

TEST(SettingsText, AnythingMalformedMakesTheWholeTextUnusable) {
  // One bad line spoils the rest: "volume = 3" followed by "nonsense" gives nothing, not a volume
  // of 3.
  const char* cases[] = {
      "volume = 0",        "volume = 9",         "volume = -1",       "volume = +3",
      "volume = 3.5",      "volume = ",          "volume = 3 4",      "volume = 99999999999999",
      "muted = yes",       "muted = True",       "help_seen = 1",     "window = 640",
      "window = 99x480",   "window = 640x16385", "window = 640x480x2", "window = x480",
      "window = 640 x 480", "volume",            "= 3",               "[squirmaloo",
      "\x01\x02\x03",      "volume = 3\nnonsense",
      // No key of that name, the game's own keys, one key both ways.
      "left = banana",     "left = ",            "left = ab",         "left = F5",
      "left = m",          "left = p",           "right = Space",     "right = Return",
      "left = Escape",     "left = -",           "left = =",          "left = /",
      "left = Pause",      "left = F1",          "left = right",      "left = a\nright = A",
  };
  for (const char* text : cases) EXPECT_FALSE(ParseSettings(text)) << text;
  // The text is 10 characters and the NUL is the 11th. Without the length the string would end
  // before the NUL and be a valid "volume = 3".
  EXPECT_FALSE(ParseSettings(std::string("volume = 3\0", 11)));
  // Newlines alone are valid text, so the size is the only thing that can refuse this one; the
  // limit itself is still allowed, as the next line shows.
  EXPECT_FALSE(ParseSettings(std::string(kMaxSettingsBytes + 1, '\n')));
  EXPECT_TRUE(ParseSettings(std::string(kMaxSettingsBytes, '\n')));
}

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testing::ScratchFolder("settings");
    // Clears what a run that was cut short may have left behind.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // Only the path is made up here. The folders config and squirmaloo do not exist yet, so a test
    // can see the store make them, or put something else in their place.
    path_ = (folder_ / "config" / "squirmaloo" / "settings.ini").string();
  }
  void TearDown() override {
    // The owner's rights come back before the removal, since a folder without them cannot be
    // emptied.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }
  // A missing file reads as empty text, which parses to the defaults, so comparing with the
  // defaults would not prove that a file exists.
  std::string Text() const {
    std::ifstream in(path_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The temporary stream closes at the end of its statement, so the text is on file before a store
  // is constructed to read it.
  void Write(const std::string& text) {
    fs::create_directories(fs::path(path_).parent_path());
    std::ofstream(path_, std::ios::binary) << text;
  }

  fs::path folder_;
  std::string path_;
};

TEST_F(SettingsFile, NoFileIsTheFirstStartAndAChangeMakesItsFolders) {
  SettingsStore store(path_);
  EXPECT_EQ(store.settings(), Settings{});
  EXPECT_FALSE(store.settings().help_seen);
  Settings changed = store.settings();
  changed.volume = 3;
  changed.help_seen = true;
  store.Change(changed);
  EXPECT_EQ(ParseSettings(Text()), changed);
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(path_).parent_path()), {}), 1);

  // A second store has only the file to go by, so this checks the disk and not the first store's
  // memory.
  SettingsStore again(path_);
  EXPECT_EQ(again.settings(), changed);
}

TEST_F(SettingsFile, BadFilesGiveTheDefaultsAndAreWrittenAfreshOnTheNextChange) {
  struct Bad {
    const char* about;
    // A plain function pointer is enough because the lambdas below capture nothing; the path is
    // handed to them.
    void (*make)(const std::string& path);
    bool replaced;  // what is not a regular file is left where it is, and that said
  };
  const Bad cases[] = {
      {"garbled", [](const std::string& p) { std::ofstream(p) << "volume = loud\n\x80\xff"; }, true},
      {"empty", [](const std::string& p) { std::ofstream{p}; }, true},
      {"100 MB", [](const std::string& p) {
         // Braces make this a temporary that creates the file and closes it. With parentheses it
         // would declare a variable named p.
         std::ofstream{p};
         fs::resize_file(p, 100u * 1024 * 1024);
       }, true},
      {"unreadable", [](const std::string& p) {
         std::ofstream(p) << "volume = 2\n";
         fs::permissions(p, fs::perms::none);
       }, true},
      {"a folder", [](const std::string& p) { fs::create_directory(p); }, false},
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, false},
      {"a dangling link", [](const std::string& p) { fs::create_symlink(p + ".gone", p); }, false},
  };
  for (const Bad& bad : cases) {
    // Each case starts from an empty folder, as the folder, FIFO and link cannot be created over
    // what the case before left.
    fs::remove_all(folder_ / "config");
    fs::create_directories(fs::path(path_).parent_path());
    bad.make(path_);
    // Nobody writes to the FIFO, so a store that opened it with a blocking read would hang here.
    SettingsStore store(path_);
    Settings expected;
    expected.help_seen = true;  // a file was there: the player has been here before
    // An unreadable file is read all the same by root.
    if (std::string(bad.about) != "unreadable" || geteuid() != 0) {
      EXPECT_EQ(store.settings(), expected) << bad.about;
    }
    // Starting from what the store holds, not from the expected defaults, keeps the check of the
    // written file right for root too, who may have read a volume of 2.
    Settings changed = store.settings();
    changed.muted = true;
    ::testing::internal::CaptureStderr();
    store.Change(changed);
    const std::string said = ::testing::internal::GetCapturedStderr();
    // Silence goes with a file that was replaced, and a message with one left in place.
    EXPECT_EQ(said.empty(), bad.replaced) << bad.about << ": " << said;
    // symlink_status looks at the link itself, so a link left where it was counts as no regular
    // file wherever it leads.
    EXPECT_EQ(fs::is_regular_file(fs::symlink_status(path_)), bad.replaced) << bad.about;
    if (bad.replaced) {
      EXPECT_EQ(ParseSettings(Text()), changed) << bad.about;
    }
  }
}

TEST_F(SettingsFile, AFileThatDoesNotSayIsTheHelpSeen) {
  // A file that leaves help_seen out counts as a player who has been here before; only an explicit
  // false, as in the second file, brings the help back.
  Write("volume = 2\n");
  EXPECT_EQ(SettingsStore(path_).settings(), Made(2, false, true, std::nullopt));
  Write("help_seen = false\n");
  EXPECT_FALSE(SettingsStore(path_).settings().help_seen);
}

TEST_F(SettingsFile, AChangeThatChangesNothingWritesNothing) {
  Write(SettingsText(Made(6, false, true, std::nullopt)));
  SettingsStore store(path_);
  // With the file gone, any write would bring it back, so its absence afterwards proves there was
  // none.
  fs::remove(path_);
  store.Change(store.settings());
  EXPECT_FALSE(fs::exists(path_));
}

TEST_F(SettingsFile, AnUnwritableFolderIsOneLineOnceAndThePlayGoesOn) {
  // A file where the folder should be stops even root.
  std::ofstream(folder_ / "config") << "not a folder";
  SettingsStore store(path_);
  ::testing::internal::CaptureStderr();
  Settings changed = store.settings();
  // Each volume differs from the one before, so at least three of these are real changes that fail
  // to be written, yet one message is expected.
  for (int volume = 1; volume <= 4; ++volume) {
    changed.volume = volume;
    store.Change(changed);
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(store.settings(), changed);
  EXPECT_EQ(said.rfind("squirmaloo: cannot keep the settings in " + path_, 0), 0u) << said;
  // The first newline must be the last character, which makes it one line. Empty output would pass
  // this check, and it is the prefix check above that rules it out.
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

// The path comes from the environment: controls in it are escaped, so the line stays one line and
// nothing reaches the terminal raw.
TEST_F(SettingsFile, APathWithControlsIsToldEscaped) {
  // Both an escape character and a newline are legal in a file name. As this is a file, making
  // folders below it fails and the path gets into the message.
  const fs::path blocked = folder_ / "a\x1b[31mred\nfolder";
  std::ofstream(blocked) << "not a folder";
  const std::string path = (blocked / "squirmaloo" / "settings.ini").string();
  SettingsStore store(path);
  Settings changed = store.settings();
  changed.volume = 2;
  ::testing::internal::CaptureStderr();
  store.Change(changed);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "squirmaloo: cannot keep the settings in " + folder_.string() +
                "/a\\x1b[31mred\\x0afolder/squirmaloo/settings.ini (Not a directory); playing on without\n");
}

// Two games at once on one file: each change is written over the file as the other left it, so
// each game's last change stands, whichever setting it was.
TEST_F(SettingsFile, TwoGamesAtOnceEachKeepTheirOwnLastChange) {
  Write(SettingsText(Made(8, false, true, std::nullopt)));
  // Both load before either changes anything, so each starts with its own copy of volume 8 and
  // sound on.
  SettingsStore first(path_);
  SettingsStore second(path_);
  struct Step {
    SettingsStore* game;
    void (*change)(Settings&);
    Settings file;  // what the file holds after it
  };
  // In the second step the second game still believes the sound is on, yet the file stays muted
  // because only its volume changed. In the sixth it mutes while remembering volume 7, and the
  // file keeps the first game's 5.
  const Step steps[] = {
      {&first, [](Settings& s) { s.muted = true; }, Made(8, true, true, std::nullopt)},
      {&second, [](Settings& s) { s.volume = 3; }, Made(3, true, true, std::nullopt)},
      {&first, [](Settings& s) { s.window = WindowPoints{600, 500}; }, Made(3, true, true, WindowPoints{600, 500})},
      {&second, [](Settings& s) { s.volume = 7; }, Made(7, true, true, WindowPoints{600, 500})},
      {&first, [](Settings& s) { s.volume = 5; }, Made(5, true, true, WindowPoints{600, 500})},
      {&second, [](Settings& s) { s.muted = true; }, Made(5, true, true, WindowPoints{600, 500})},
      {&second, [](Settings& s) { s.muted = false; }, Made(5, false, true, WindowPoints{600, 500})},
  };
  for (const Step& step : steps) {
    Settings changed = step.game->settings();
    step.change(changed);
    step.game->Change(changed);
    EXPECT_EQ(step.game->settings(), changed);  // each game keeps its own as they are
    EXPECT_EQ(ParseSettings(Text()), step.file) << Text();
  }
}

// What could not be written is written with the next change, with it.
TEST_F(SettingsFile, AChangeNotWrittenIsWrittenWithTheNext) {
  Write(SettingsText(Made(8, false, true, std::nullopt)));
  SettingsStore store(path_);
  const fs::path folder = fs::path(path_).parent_path();
  // Moving the folder away keeps the old file whole, still unmuted at volume 8, while a plain file
  // in its place makes the next write fail.
  fs::rename(folder, folder_ / "away");
  std::ofstream(folder) << "not a folder";
  Settings changed = store.settings();
  changed.muted = true;
  ::testing::internal::CaptureStderr();
  store.Change(changed);
  EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
  fs::remove(folder);
  fs::rename(folder_ / "away", folder);
  // The store already holds muted from the failed change, so only the volume is new to it. The
  // file must still end up muted, which shows that the unwritten change was remembered.
  changed.volume = 4;
  store.Change(changed);
  EXPECT_EQ(ParseSettings(Text()), Made(4, true, true, std::nullopt)) << Text();
}

TEST(SettingsPath, FromTheEnvironment) {
  // An empty or relative XDG_CONFIG_HOME counts as unset and the home folder is used; with neither
  // variable the path is empty.
  const struct {
    const char* config;
    const char* home;
    const char* path;
  } cases[] = {
      {"/x/conf", "/home/p", "/x/conf/squirmaloo/settings.ini"},
      {nullptr, "/home/p", "/home/p/.config/squirmaloo/settings.ini"},
      {"", "/home/p", "/home/p/.config/squirmaloo/settings.ini"},
      {"relative", "/home/p", "/home/p/.config/squirmaloo/settings.ini"},
      {nullptr, nullptr, ""},
  };
  // Copied into strings because setenv and unsetenv may invalidate what getenv returned.
  const std::string config = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  for (const auto& c : cases) {
    c.config ? setenv("XDG_CONFIG_HOME", c.config, 1) : unsetenv("XDG_CONFIG_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(SettingsPath(), c.path);
  }
  config.empty() ? unsetenv("XDG_CONFIG_HOME") : setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  home.empty() ? unsetenv("HOME") : setenv("HOME", home.c_str(), 1);
}

TEST(SettingsStoreNotKept, TakesTheHelpAsSeenAndWritesNothing) {
  // Not even where the settings would be kept.
  const fs::path folder = testing::ScratchFolder("settings-not-kept");
  fs::remove_all(folder);
  fs::create_directories(folder);
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string was = config != nullptr ? config : "";
  // Points the usual place at an empty folder, so that a stray write would show up there.
  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  SettingsStore store;
  EXPECT_TRUE(store.settings().help_seen);
  Settings changed = store.settings();
  changed.volume = 2;
  store.Change(changed);
  EXPECT_EQ(store.settings().volume, 2);
  EXPECT_TRUE(fs::is_empty(folder));
  // The old pointer is only compared with null here, to tell unset from empty; the value comes
  // from the copy.
  config != nullptr ? setenv("XDG_CONFIG_HOME", was.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace squirmaloo
