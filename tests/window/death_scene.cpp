// A test-only program: the real game on the real SDL platform, started from a state read from a
// replay document (standard input) instead of the stored layout, so a test can begin one tick
// before a head touches rotten food. It also prints the text of every message box it shows.
#include <dlfcn.h>

#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/sdl/game_loop.h"
#include "playfield/layout.h"
#include "replay/replay_error.h"
#include "replay/state_json.h"

// Seen by the game in place of SDL's own function, which it then calls.
extern "C" int SDL_ShowSimpleMessageBox(Uint32 flags, const char* title, const char* message,
                                        SDL_Window* window) {
  std::printf("message box: %s | %s\n", title, message);
  std::fflush(stdout);
  using Show = int (*)(Uint32, const char*, const char*, SDL_Window*);
  const auto show = reinterpret_cast<Show>(dlsym(RTLD_NEXT, "SDL_ShowSimpleMessageBox"));
  return show(flags, title, message, window);
}

int main() {
  const std::string text(std::istreambuf_iterator<char>(std::cin), {});
  squirmaloo::Playfield field = squirmaloo::StartUp();
  try {
    squirmaloo::WindowSize ignored;
    squirmaloo::MergeState(nlohmann::json::parse(text).at("state"), field, ignored);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "death-scene: %s\n", error.what());
    return 2;
  }
  return squirmaloo::RunGame(field);
}
