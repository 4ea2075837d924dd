// render-words POINTS DPI OUT.pgm TEXT: TEXT as the window draws its veil words, in the font the
// game finds, at POINTS and DPI, written as its coverage (0 to 255, a PGM), to compare with what
// the window shows. Prints the text's width and height and the font's line skip, in pixels; an
// empty TEXT writes no file (the veils draw none) and prints 0 0 and the line skip.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "desktop/drawing/font.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: render-words POINTS DPI OUT.pgm TEXT\n");
    return 2;
  }
  const std::string path = squirmaloo::FindSansSerifFont();
  if (path.empty() || TTF_Init() != 0) {
    std::fprintf(stderr, "render-words: no font\n");
    return 1;
  }
  const auto dpi = static_cast<unsigned int>(std::atoi(argv[2]));
  TTF_Font* font = TTF_OpenFontDPI(path.c_str(), std::atoi(argv[1]), dpi, dpi);
  if (font != nullptr && argv[4][0] == '\0') {
    std::printf("0 0 %d\n", TTF_FontLineSkip(font));
    TTF_CloseFont(font);
    TTF_Quit();
    return 0;
  }
  SDL_Surface* text = font == nullptr ? nullptr : TTF_RenderUTF8_Blended(font, argv[4], {255, 255, 255, 255});
  SDL_Surface* pixels = text == nullptr ? nullptr : SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_RGBA32, 0);
  if (pixels == nullptr) {
    std::fprintf(stderr, "render-words: %s\n", TTF_GetError());
    return 1;
  }
  std::ofstream out(argv[3], std::ios::binary);
  out << "P5\n" << pixels->w << ' ' << pixels->h << "\n255\n";
  for (int y = 0; y < pixels->h; ++y) {
    const auto* row = static_cast<const unsigned char*>(pixels->pixels) + y * pixels->pitch;
    for (int x = 0; x < pixels->w; ++x) out.put(static_cast<char>(row[4 * x + 3]));
  }
  std::printf("%d %d %d\n", pixels->w, pixels->h, TTF_FontLineSkip(font));
  SDL_FreeSurface(pixels);
  SDL_FreeSurface(text);
  TTF_CloseFont(font);
  TTF_Quit();
  return out ? 0 : 1;
}
