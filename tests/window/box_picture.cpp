// A test-only program: the game-over box as the game draws it at a scale, by the game's own
// drawing code on SDL's software renderer, with no window: `box-picture FACTOR FILE.bmp` writes
// the box's panel alone, the picture window tests compare the screen with.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

#include "death/death_sequence.h"
#include "desktop/drawing/drawing.h"
#include "desktop/drawing/font.h"
#include "look/frame_box.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "box-picture: usage: box-picture FACTOR FILE.bmp\n");
    return 2;
  }
  const double factor = std::atof(argv[1]);
  constexpr int kSide = 2000;  // larger than the box at any scale a test uses
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = canvas != nullptr ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
  if (renderer == nullptr || TTF_Init() != 0) {
    std::fprintf(stderr, "box-picture: %s\n", SDL_GetError());
    return 1;
  }
  int status = 1;
  {
    const squirmaloo::PixelScale scale{15 / factor};
    squirmaloo::Drawing drawing(renderer, squirmaloo::FindSansSerifFont(), scale);
    const squirmaloo::FrameView view = squirmaloo::FrameView::AtFactor(kSide, kSide, factor);
    squirmaloo::Frame frame;
    frame.width = view.width;
    frame.height = view.height;
    frame.box = squirmaloo::ComposeBox(squirmaloo::kGameOverText, view, drawing.measure());
    drawing.Paint(frame);
    const squirmaloo::LookRect& panel = frame.box->layout.panel;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, panel.w, panel.h, 32, SDL_PIXELFORMAT_RGB888);
    const SDL_Rect from{panel.x, panel.y, panel.w, panel.h};
    if (picture != nullptr && SDL_BlitSurface(canvas, &from, picture, nullptr) == 0 &&
        SDL_SaveBMP(picture, argv[2]) == 0) {
      status = 0;
    } else {
      std::fprintf(stderr, "box-picture: %s\n", SDL_GetError());
    }
    if (picture != nullptr) SDL_FreeSurface(picture);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(canvas);
  TTF_Quit();
  SDL_Quit();
  return status;
}
