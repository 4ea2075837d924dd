// What the page's JavaScript (page_library.js) does for the C++ side: drawing on the canvas in
// device pixels, measuring text, playing a sound, and saying what a screen reader is told.
// Colours are 0xRRGGBB. A text's place is the top left of its line, as the desktop's font draws
// it.
#pragma once

extern "C" {

void page_clear(int width, int height, int color);
// An oval (`oval` 1) or rounded square, filled with `fill` inside an outline `line` pixels wide;
// a head's two eyes in the outline's colour when `gaze` says where they look (1 North, 2 East,
// 3 South, 4 West).
void page_figure(int oval, int x, int y, int width, int height, int fill, int border, int line, int gaze);
void page_text(const char* text, int x, int y, double pixels, int color);
// A rectangle and a convex quadrilateral at `alpha` of 255.
void page_rect(double x, double y, double width, double height, int color, int alpha);
void page_quad(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
               int color, int alpha);
// The sounds' volume from 0 (muted) to 1 (full), and the settings to keep for the next visit,
// `changed` saying which changed: 1 the volume, 2 mute, 4 the help seen.
void page_set_volume(double gain);
void page_keep_comforts(int volume, int muted, int help_seen, int changed);
// A filled rectangle, opaque.
void page_fill(int x, int y, int width, int height, int color);
// A text's width and the font's line height, in pixels, as page_text draws them.
int page_text_width(const char* text, double pixels);
int page_text_height(double pixels);
// Where the game-over box's OK button was drawn (the page's tests look for it).
void page_box_button(int x, int y, int width, int height);
void page_play_sound(const char* file_name);
// What the frame says to a screen reader and the word the title leads with, when it changed.
void page_say(const char* title, const char* text);
}
