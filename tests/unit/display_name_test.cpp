// Reading X display names, with no recursion however long the name, and showing one in a
// message as a short single line.
#include "desktop/window/display_name.h"

#include <gtest/gtest.h>

#include <string>

namespace squirmaloo {
namespace {

struct Name {
  std::string text;
  bool valid;
  std::string host;
  int number;
};

class DisplayNames : public ::testing::TestWithParam<Name> {};

TEST_P(DisplayNames, ReadAsXlibNamesThem) {
  const auto parsed = ParseDisplayName(GetParam().text);
  ASSERT_EQ(parsed.has_value(), GetParam().valid);
  if (!parsed) return;
  EXPECT_EQ(parsed->host, GetParam().host);
  EXPECT_EQ(parsed->number, GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Names, DisplayNames,
    ::testing::Values(Name{":0", true, "", 0}, Name{":78", true, "", 78}, Name{":0.1", true, "", 0},
                      Name{"unix:3", true, "unix", 3}, Name{"example.org:12.0", true, "example.org", 12},
                      Name{"127.0.0.1:99999", true, "127.0.0.1", 99999},
                      Name{std::string(253, 'h') + ":1", true, std::string(253, 'h'), 1},
                      Name{"", false, "", 0}, Name{"0", false, "", 0}, Name{":", false, "", 0},
                      Name{":x", false, "", 0}, Name{":1.", false, "", 0}, Name{":1.x", false, "", 0},
                      Name{":1.2.3", false, "", 0}, Name{"a:b:1", false, "", 0}, Name{"::1", false, "", 0},
                      Name{":100000", false, "", 0}, Name{":-1", false, "", 0}, Name{": 1", false, "", 0},
                      Name{":1 ", false, "", 0},
                      // Of the form, but past any real length.
                      Name{std::string(kLongestDisplayName, 'h') + ":1", false, "", 0},
                      Name{":" + std::string(30000, '9'), false, "", 0},
                      Name{":1." + std::string(1000000, '0'), false, "", 0},
                      Name{std::string(30000, ':'), false, "", 0}));

TEST(ShownDisplayName, IsOneShortLine) {
  EXPECT_EQ(ShownDisplayName(":0"), ":0");
  EXPECT_EQ(ShownDisplayName(":0\n\x1b[2J"), ":0\\x0a\\x1b[2J");
  EXPECT_EQ(ShownDisplayName(std::string(30000, '9')), std::string(64, '9') + "...");
  // Cut between characters: 63 ASCII bytes, then a two-byte letter across the 64th.
  EXPECT_EQ(ShownDisplayName(std::string(63, 'a') + "\xc3\xa9" + "tail"), std::string(63, 'a') + "...");
}

}  // namespace
}  // namespace squirmaloo
