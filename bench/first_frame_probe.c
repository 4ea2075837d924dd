/* Preloaded into the game by measure-game: prints, once, how long after FIRST_FRAME_T0 (the
   launcher's CLOCK_REALTIME in nanoseconds, taken just before it started the game) the game
   presented its first frame. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*) = NULL;
  static int measured = 0;
  if (real == NULL) *(void**)(&real) = dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(renderer);
  if (measured) return;
  measured = 1;
  const char* t0 = getenv("FIRST_FRAME_T0");
  if (t0 == NULL) return;
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  const double ms = ((double)now.tv_sec * 1e9 + (double)now.tv_nsec - strtod(t0, NULL)) / 1e6;
  fprintf(stderr, "first frame: %.1f ms\n", ms);
}
