#include "desktop/system/translation.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "desktop/system/data_folder.h"

namespace squirmaloo {

namespace {

constexpr const char* kDomain = "squirmaloo";

const char* Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

bool IsPlainC(const char* locale) {
  return locale == nullptr || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsLetterOrDigit(char c) { return IsLetter(c) || (c >= '0' && c <= '9'); }

// The next part of a name: one or more characters `ok` takes; false when there is none.
bool TakePart(std::string_view& name, bool (*ok)(char)) {
  std::size_t length = 0;
  while (length < name.size() && ok(name[length])) ++length;
  name.remove_prefix(length);
  return length > 0;
}

// A part that `mark` opens, if the name goes on with it: false when the mark is there and no part.
bool TakeMarkedPart(std::string_view& name, char mark, bool (*ok)(char)) {
  if (name.empty() || name[0] != mark) return true;
  name.remove_prefix(1);
  return TakePart(name, ok);
}

bool InCodeset(char c) { return IsLetterOrDigit(c) || c == '-' || c == '_'; }

// A name of a language as locales are named: language[_territory][.codeset][@modifier].
bool IsLanguageName(std::string_view name) {
  return TakePart(name, IsLetter) && TakeMarkedPart(name, '_', IsLetterOrDigit) &&
         TakeMarkedPart(name, '.', InCodeset) && TakeMarkedPart(name, '@', InCodeset) && name.empty();
}

// LANGUAGE's names that are language names, in order; the others are left out.
std::string LanguageNames(std::string_view list) {
  std::string kept;
  while (true) {
    const std::size_t colon = list.find(':');
    const std::string_view name = list.substr(0, colon);
    if (IsLanguageName(name)) kept += (kept.empty() ? "" : ":") + std::string(name);
    if (colon == std::string_view::npos) return kept;
    list.remove_prefix(colon + 1);
  }
}

}  // namespace

std::filesystem::path LocaleFolder(const std::filesystem::path& executable_folder,
                                   const std::filesystem::path& locale_from_executable) {
  std::error_code error;
  const std::filesystem::path beside = executable_folder / "locale";
  if (std::filesystem::is_directory(beside, error)) return beside;
  return executable_folder / locale_from_executable;
}

void UseTranslations() {
  // SQUIRMALOO_LOCALE_FROM_BIN: the installed translations relative to the bin folder.
  UseTranslations(LocaleFolder(ExecutableFolder(), SQUIRMALOO_LOCALE_FROM_BIN));
}

void UseTranslations(const std::filesystem::path& locale_folder) {
  // gettext takes each name in LANGUAGE for a folder under the translations' one, ".." and "/"
  // included: only language names are kept.
  if (const char* languages = Set("LANGUAGE")) {
    const std::string kept = LanguageNames(languages);
    if (kept.empty()) {
      unsetenv("LANGUAGE");
    } else if (kept != languages) {
      setenv("LANGUAGE", kept.c_str(), 1);
    }
  }
  // Only the messages follow the player's locale: numbers keep the C locale's decimal point,
  // which the replay documents and the recorder rely on.
  if (std::setlocale(LC_MESSAGES, "") == nullptr && Set("LANGUAGE") == nullptr) {
    // The locale asked for is not installed: its language is still the one the player wants.
    // A value that is no language's name is passed over, as if it were not set.
    const char* asked = nullptr;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      asked = Set(name);
      if (asked != nullptr && IsLanguageName(asked)) break;
      asked = nullptr;
    }
    if (asked != nullptr && !IsPlainC(asked)) setenv("LANGUAGE", asked, 1);
  }
  // gettext reads LANGUAGE only outside the C locale; C.UTF-8 is the same locale under a name it
  // does not pass over.
  if (IsPlainC(std::setlocale(LC_MESSAGES, nullptr)) && Set("LANGUAGE") != nullptr) {
    std::setlocale(LC_MESSAGES, "C.UTF-8");
  }
  bindtextdomain(kDomain, locale_folder.c_str());
  bind_textdomain_codeset(kDomain, "UTF-8");
}

const char* Tr(const char* english) {
  // gettext answers the empty text with the catalogue's header; an empty line stays empty.
  if (*english == '\0') return english;
  return dgettext(kDomain, english);
}

}  // namespace squirmaloo
