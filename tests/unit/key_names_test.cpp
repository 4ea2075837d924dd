// The game's words name every key it takes: --help, the manual page and the README each name
// every key of the key table, and the help veil every key of play and of the comforts; keys the
// player chose to steer with are named by --help and the help veil.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "desktop/command_line.h"
#include "desktop/drawing/veil_words.h"
#include "help/help_text.h"
#include "session/key_table.h"

namespace squirmaloo {
namespace {

// Whether `name` stands in `text` as a word of its own: no letter, digit, - or + right beside it
// (so "-" is not found in "--help", nor "P" in "Pause").
bool Names(const std::string& text, std::string_view name) {
  const auto joins = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '+'; };
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    const bool clear_before = at == 0 || !joins(text[at - 1]);
    const std::size_t end = at + name.size();
    if (clear_before && (end == text.size() || !joins(text[end]))) return true;
  }
  return false;
}

std::string FileText(const char* path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The manual page as it reads: roff's escaped hyphens and font changes taken out.
std::string ManualText() {
  std::string text = FileText(SQUIRMALOO_MANUAL_PAGE);
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '-') {
      plain += '-';
      ++i;
    } else if (text[i] != '"') {
      plain += text[i];
    }
  }
  return plain;
}

std::string HelpOutput() {
  const char* argv[] = {"squirmaloo", "--help"};
  return ReadCommandLine(2, argv).out;
}

std::string HelpVeilText() {
  std::string text = std::string(kHelpTitle) + "\n" + kHelpDismiss + "\n";
  for (const char* line : kHelpLines) text += std::string(line) + "\n";
  return text;
}

TEST(KeyNames, EveryDocumentNamesEveryKeyItShould) {
  const std::string help = HelpOutput();
  const std::string manual = ManualText();
  const std::string readme = FileText(SQUIRMALOO_README);
  const std::string veil = HelpVeilText();
  ASSERT_FALSE(help.empty());
  ASSERT_FALSE(manual.empty());
  ASSERT_FALSE(readme.empty());
  for (const NamedKey& key : kNamedKeys) {
    EXPECT_TRUE(Names(help, key.name)) << "--help does not name " << key.name;
    EXPECT_TRUE(Names(manual, key.name)) << "the manual page does not name " << key.name;
    EXPECT_TRUE(Names(readme, key.name)) << "the README does not name " << key.name;
    if (key.role != KeyRole::kBox) {
      EXPECT_TRUE(Names(veil, key.name)) << "the help veil does not name " << key.name;
    }
  }
}

// Keys of the player's own are shown where the keys are: --help (asking the settings only when
// they are read) and the help veil's first line.
TEST(KeyNames, TheKeysChosenAreNamedByHelpAndTheHelpVeil) {
  const SteeringKeys chosen{'A', 100};
  for (const bool keep : {true, false}) {
    const char* with[] = {"squirmaloo", "--help"};
    const char* without[] = {"squirmaloo", "--no-settings", "--help"};
    std::optional<bool> asked;
    const std::string out = ReadCommandLine(keep ? 2 : 3, keep ? with : without, [&](bool keep_settings) {
                              asked = keep_settings;
                              return keep_settings ? chosen : SteeringKeys{};
                            }).out;
    EXPECT_EQ(asked, keep);
    EXPECT_EQ(Names(out, "A") && Names(out, "Keypad 4"), keep) << out;
  }
  EXPECT_FALSE(Names(HelpOutput(), "Keypad 4"));

  const VeilWords veil = TranslatedVeilWords(chosen);
  EXPECT_TRUE(Names(veil.help_lines[0], "A") && Names(veil.help_lines[0], "Keypad 4")) << veil.help_lines[0];
  EXPECT_EQ(veil.help_lines[1], kHelpLines[1]);
  EXPECT_EQ(TranslatedVeilWords(SteeringKeys{}).help_lines[0], kHelpLines[0]);
}

TEST(KeyNames, ANameStandsAsAWordOfItsOwn) {
  EXPECT_TRUE(Names("  -, +  quieter", "-"));
  EXPECT_FALSE(Names("  --help", "-"));
  EXPECT_FALSE(Names("Pause", "P"));
  EXPECT_TRUE(Names("P or Pause", "P"));
  EXPECT_TRUE(Names("F1 or ?", "?"));
}

}  // namespace
}  // namespace squirmaloo
