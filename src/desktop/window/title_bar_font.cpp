#include "desktop/window/title_bar_font.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <cstdlib>

namespace squirmaloo {

namespace {

// Where Debian installs the font the package depends on (fonts-dejavu-core): the title is drawn
// in its bold.
constexpr const char* kTitleFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Its folder alone, read from the cache Debian keeps of it (or, failing that, the player's, as
// fontconfig's own configuration would), the plugin's "sans" taken as DejaVu Sans, and Debian's
// defaults for drawing text on screen (its conf.d: antialiased, slight hinting, the default LCD
// filter), so that the title looks as it would with the whole configuration read.
constexpr const char* kConfiguration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <alias binding="same"><family>sans</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
  </match>
</fontconfig>
)";

}  // namespace

void GiveTitleBarItsFont() {
  if (std::getenv("FONTCONFIG_FILE") != nullptr || std::getenv("FONTCONFIG_PATH") != nullptr) return;
  if (access(kTitleFont, R_OK) != 0) return;
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return;
  // Setting it current builds its font list; the current configuration holds a reference of
  // its own.
  if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kConfiguration), FcTrue)) {
    FcConfigSetCurrent(config);
  }
  FcConfigDestroy(config);
}

}  // namespace squirmaloo
