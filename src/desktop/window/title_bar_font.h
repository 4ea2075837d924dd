// The font of the title bar that libdecor's plugin draws on Wayland. The plugin writes the title
// with Pango, which would have fontconfig read its whole configuration (every file in conf.d and
// the cache of every font folder: some 70 files, 10 ms and a few megabytes) before the first
// frame, while the game waits: all for one line of text in one font. So fontconfig is handed,
// before the window opens, a configuration that holds just that font's folder, DejaVu's (what
// the package depends on; the game draws in DejaVu Sans too), with Debian's own rendering
// defaults. Called by OpenGameWindow.
#pragma once

namespace squirmaloo {

// Makes the title bar's font fontconfig's current configuration, unless the player names a
// fontconfig configuration of their own (FONTCONFIG_FILE, FONTCONFIG_PATH), which is then read
// as ever, or the font is missing: then fontconfig finds whatever its own configuration gives.
void GiveTitleBarItsFont();

}  // namespace squirmaloo
