/* The floor for the game's start and idle: a bare SDL program that opens a window of the game's
   client size (8220 x 6225 twips at 96 dpi), presents one frame of the game's background colour
   with the software renderer, as the game does, and waits for events until it is closed.
   measure-game times it beside the game. */
#include <SDL.h>

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  /* On X11 the game keeps SDL from making a hidden OpenGL context, and so does this. Wayland gives
     SDL no frames of its own without one: there it draws as a bare program does, through OpenGL
     (the game hands its frames over itself). */
  if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "wayland") != 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 548,
                                        415, SDL_WINDOW_RESIZABLE);
  if (window == NULL) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == NULL) return 1;
  for (;;) {
    SDL_SetRenderDrawColor(renderer, 236, 233, 216, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Event event;
    do {
      if (SDL_WaitEvent(&event) == 0 || event.type == SDL_QUIT) {
        SDL_Quit();
        return 0;
      }
    } while (event.type != SDL_WINDOWEVENT);
  }
}
