// The veils over the page's frame, as the desktop game draws them: the pause veil (the word
// and how to resume) and the help veil (help/help_text.h: its title, its lines and how to go on,
// shrunk to fit a small canvas). Both dim the playfield and write in white.
#pragma once

namespace squirmaloo {

// Over a canvas of width x height device pixels, `factor` times their size at 96 dpi.
void DrawPauseVeil(int width, int height, double factor);
void DrawHelpVeil(int width, int height, double factor);

}  // namespace squirmaloo
