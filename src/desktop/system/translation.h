// The game's own words in the player's language, through gettext. The language follows LANGUAGE,
// then LC_ALL, LC_MESSAGES and LANG, as every desktop program's does; one the game has no
// translation for is English. Only the words the game adds are translated: the caption, the
// game-over message and the sound files' names stay as they are.
#pragma once

#include <filesystem>

namespace squirmaloo {

// Picks the language and the folder of the translations. Called once by main, before anything is
// printed or drawn and before any thread starts (it may set LANGUAGE; see the .cpp).
void UseTranslations();
// The same with the folder of the compiled translations given (the tests give the build's).
void UseTranslations(const std::filesystem::path& locale_folder);

// `english` in the player's language (UTF-8), or `english` itself without a translation; the
// empty text stays empty.
const char* Tr(const char* english);

// Marks a text for the translators where it is only named, as in a table; Tr translates it when
// it is used.
constexpr const char* TrLater(const char* english) { return english; }

// The folder of the compiled translations: `locale` beside the executable when there is one (a
// build folder), else the installed one, `locale_from_executable` from there.
std::filesystem::path LocaleFolder(const std::filesystem::path& executable_folder,
                                   const std::filesystem::path& locale_from_executable);

}  // namespace squirmaloo
