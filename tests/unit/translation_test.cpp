// The game's own words in the player's language: which language the environment picks, and that
// the font the window draws in has every character of every translated veil word.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/drawing/font.h"
#include "desktop/drawing/veil_words.h"
#include "help/help_text.h"
#include "desktop/system/translation.h"
#include "support/scratch_folder.h"

namespace squirmaloo {
namespace {

struct Environment {
  const char* language;
  const char* lc_all;
  const char* lc_messages;
  const char* lang;
  const char* paused;  // what the pause veil then says
};

void Put(const char* name, const char* value) {
  if (value == nullptr) {
    unsetenv(name);
  } else {
    setenv(name, value, 1);
  }
}

void UseEnvironment(const Environment& environment) {
  Put("LANGUAGE", environment.language);
  Put("LC_ALL", environment.lc_all);
  Put("LC_MESSAGES", environment.lc_messages);
  Put("LANG", environment.lang);
  UseTranslations(SQUIRMALOO_LOCALE_DIR);
}

class LanguageTest : public ::testing::TestWithParam<Environment> {};

TEST_P(LanguageTest, PicksTheLanguageAskedFor) {
  UseEnvironment(GetParam());
  EXPECT_STREQ(Tr(kPausedWord), GetParam().paused);
}

// Only C.UTF-8 is installed on the test machines: the other locales named here are not, and still
// name the language wanted.
INSTANTIATE_TEST_SUITE_P(
    Environments, LanguageTest,
    ::testing::Values(Environment{"de", nullptr, nullptr, nullptr, "Pausiert"},
                    Environment{"fr", "C", nullptr, nullptr, "En pause"},
                    Environment{"es", nullptr, nullptr, "C.UTF-8", "En pausa"},
                    Environment{"xx:fr:de", nullptr, nullptr, nullptr, "En pause"},
                    Environment{"xx", nullptr, nullptr, nullptr, "Paused"},
                    Environment{"en", nullptr, nullptr, "de_DE.UTF-8", "Paused"},
                    Environment{nullptr, nullptr, nullptr, nullptr, "Paused"},
                    Environment{nullptr, "C", nullptr, "de_DE.UTF-8", "Paused"},
                    Environment{nullptr, nullptr, "es_ES.UTF-8", "de_DE.UTF-8", "En pausa"},
                    Environment{nullptr, "fr_FR.UTF-8", "es_ES.UTF-8", nullptr, "En pause"},
                    Environment{nullptr, nullptr, nullptr, "de_AT.UTF-8", "Pausiert"},
                    Environment{"", nullptr, nullptr, "xx_YY.UTF-8", "Paused"}));

// gettext takes a language's name for a folder under the translations': a name that leads out of
// it (through "..") is no language, whichever variable gives it: it is passed over as if not set,
// and a catalogue planted where it leads is never read. A list keeps its real languages. Each
// case is a test of its own: gettext keeps what it found for a locale until the locale changes.
class PlantedCatalogueTest : public ::testing::TestWithParam<Environment> {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "planted" / "LC_MESSAGES");
    std::filesystem::copy_file(
        std::filesystem::path(SQUIRMALOO_LOCALE_DIR) / "de" / "LC_MESSAGES" / "squirmaloo.mo",
        folder_ / "planted" / "LC_MESSAGES" / "squirmaloo.mo");
    planted_ = std::filesystem::relative(folder_ / "planted", SQUIRMALOO_LOCALE_DIR).string();
    ASSERT_EQ(planted_.rfind("../", 0), 0u) << planted_;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // "PLANTED" in a value stands for the way from the translations' folder to the planted one.
  std::string Planted(const char* value) const {
    std::string text = value;
    const auto at = text.find("PLANTED");
    return at == std::string::npos ? text : text.replace(at, 7, planted_);
  }

  const std::filesystem::path folder_ = testing::ScratchFolder("planted-catalogue");
  std::string planted_;
};

TEST_P(PlantedCatalogueTest, IsNeverRead) {
  std::string values[4];
  const char* given[4] = {GetParam().language, GetParam().lc_all, GetParam().lc_messages, GetParam().lang};
  for (int i = 0; i < 4; ++i) {
    if (given[i] != nullptr) values[i] = Planted(given[i]);
  }
  const auto value = [&](int i) { return given[i] != nullptr ? values[i].c_str() : nullptr; };
  UseEnvironment({value(0), value(1), value(2), value(3), nullptr});
  EXPECT_STREQ(Tr(kPausedWord), GetParam().paused);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, PlantedCatalogueTest,
    ::testing::Values(Environment{"PLANTED", nullptr, nullptr, nullptr, "Paused"},
                    Environment{nullptr, "PLANTED", nullptr, nullptr, "Paused"},
                    Environment{nullptr, nullptr, "PLANTED", nullptr, "Paused"},
                    Environment{nullptr, nullptr, nullptr, "PLANTED", "Paused"},
                    Environment{"PLANTED:fr", nullptr, nullptr, nullptr, "En pause"},
                    Environment{nullptr, "PLANTED", nullptr, "es_ES.UTF-8", "En pausa"}));

// The code points of UTF-8 text (the catalogues are checked valid by msgfmt).
std::vector<char32_t> CodePoints(const std::string& text) {
  std::vector<char32_t> points;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + k < text.size(); ++k) {
      point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    points.push_back(point);
    i += length;
  }
  return points;
}

// The help's gaps are empty lines, which gettext alone would answer with the catalogue's header.
TEST(Translation, KeepsTheEmptyTextEmpty) {
  UseEnvironment({"de", nullptr, nullptr, nullptr, nullptr});
  EXPECT_STREQ(Tr(""), "");
  EXPECT_STRNE(Tr(kHelpTitle), kHelpTitle);
}

// Every text the veils draw: their words, the help's title, lines and last line.
std::vector<const char*> DrawnTexts() {
  std::vector<const char*> texts(kVeilWords.begin(), kVeilWords.end());
  texts.push_back(kHelpTitle);
  for (const char* line : kHelpLines) {
    if (*line != '\0') texts.push_back(line);
  }
  texts.push_back(kHelpDismiss);
  return texts;
}

TEST(TranslationFont, DrawsEveryCharacterOfEveryVeilWord) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  const std::string path = FindSansSerifFont();
  ASSERT_FALSE(path.empty()) << "fontconfig knows no sans-serif font";
  TTF_Font* font = TTF_OpenFont(path.c_str(), 28);
  ASSERT_NE(font, nullptr) << TTF_GetError();
  std::istringstream languages(SQUIRMALOO_LANGUAGES);
  int checked = 0;
  for (std::string language; std::getline(languages, language, ',');) {
    UseEnvironment({language.c_str(), nullptr, nullptr, nullptr, nullptr});
    for (const char* word : DrawnTexts()) {
      const std::string drawn = Tr(word);
      EXPECT_STRNE(drawn.c_str(), word) << language << " has no translation of " << word;
      for (char32_t point : CodePoints(drawn)) {
        EXPECT_NE(TTF_GlyphIsProvided32(font, point), 0)
            << path << " has no U+" << std::hex << static_cast<unsigned>(point) << " for "
            << language << " \"" << drawn << '"';
      }
      ++checked;
    }
  }
  EXPECT_EQ(checked, 3 * static_cast<int>(DrawnTexts().size()));
  TTF_CloseFont(font);
  TTF_Quit();
}

}  // namespace
}  // namespace squirmaloo
