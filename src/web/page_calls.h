// What the page's JavaScript (page_library.js) does for the C++ side: drawing on the canvas in
// device pixels, and playing a sound. Colours are 0xRRGGBB.
#pragma once

extern "C" {

void page_clear(int width, int height, int color);
// An oval (`oval` 1) or rounded square, filled with `fill` inside an outline `line` pixels wide.
void page_figure(int oval, int x, int y, int width, int height, int fill, int border, int line);
void page_text(const char* text, int x, int y, double pixels, int color);
// A half-transparent rectangle.
void page_mark(double x, double y, double width, double height, int color);
void page_pause_veil(double font_pixels);
void page_game_over_box(const char* text, double scale);
void page_play_sound(const char* file_name);
}
