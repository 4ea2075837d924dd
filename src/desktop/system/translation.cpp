#include "desktop/system/translation.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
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
  // Only the messages follow the player's locale: numbers keep the C locale's decimal point,
  // which the replay documents and the recorder rely on.
  if (std::setlocale(LC_MESSAGES, "") == nullptr && Set("LANGUAGE") == nullptr) {
    // The locale asked for is not installed: its language is still the one the player wants.
    const char* asked = Set("LC_ALL");
    if (asked == nullptr) asked = Set("LC_MESSAGES");
    if (asked == nullptr) asked = Set("LANG");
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
