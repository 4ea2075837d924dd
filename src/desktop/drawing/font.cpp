#include "desktop/drawing/font.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <cstdlib>

namespace squirmaloo {

namespace {

// The font the package depends on (fonts-dejavu-core), where Debian installs it.
constexpr const char* kPackagedFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace

std::string FindSansSerifFont() {
  // Opened by its path, the packaged font costs no lookup before the first frame: fontconfig
  // reads its whole configuration first (some 9 ms), and on Wayland libdecor's title bar loads it
  // as well. A fontconfig configuration named in the environment is the player's choice: then
  // fontconfig is asked.
  if (std::getenv("FONTCONFIG_FILE") == nullptr && std::getenv("FONTCONFIG_PATH") == nullptr &&
      access(kPackagedFont, R_OK) == 0) {
    return kPackagedFont;
  }
  std::string path;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return path;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcChar8* file = nullptr;
  if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    path = reinterpret_cast<const char*>(file);
  }
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return path;
}

}  // namespace squirmaloo
