// A test-only program: the real game, started from a replay document's state (standard input),
// with a game controller a test can plug in and work: SDL's virtual joystick, driven by lines
// read from the file named by PAD_COMMANDS (a FIFO), each acknowledged on stdout as "pad N":
//   attach | detach | button NAME 0|1 | axis NAME VALUE
// with NAME as SDL names the controller's buttons and axes (dpleft, start, leftx, ...).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "desktop/game_loop.h"
#include "playfield/layout.h"
#include "replay/replay_error.h"
#include "replay/state_json.h"

namespace {

// Plugs in a virtual controller with every button and axis SDL's game controller API knows.
SDL_Joystick* Attach() {
  // The game starts controller support once its first frame is up.
  while (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) SDL_Delay(10);
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Squirmaloo test controller";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0) {
    std::fprintf(stderr, "controller-scene: cannot attach: %s\n", SDL_GetError());
    return nullptr;
  }
  return SDL_JoystickOpen(index);
}

void Drive(const char* commands) {
  std::ifstream in(commands);
  SDL_Joystick* pad = nullptr;
  int done = 0;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string verb;
    std::string name;
    int value = 0;
    words >> verb >> name >> value;
    if (verb == "attach") {
      pad = Attach();
    } else if (verb == "detach" && pad != nullptr) {
      const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
      SDL_JoystickClose(pad);
      pad = nullptr;
      for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
      }
    } else if (verb == "button" && pad != nullptr) {
      SDL_JoystickSetVirtualButton(pad, SDL_GameControllerGetButtonFromString(name.c_str()),
                                   static_cast<Uint8>(value));
    } else if (verb == "axis" && pad != nullptr) {
      SDL_JoystickSetVirtualAxis(pad, SDL_GameControllerGetAxisFromString(name.c_str()),
                                 static_cast<Sint16>(value));
    } else {
      std::fprintf(stderr, "controller-scene: cannot do: %s\n", line.c_str());
    }
    std::printf("pad %d\n", ++done);
    std::fflush(stdout);
  }
}

}  // namespace

int main() {
  const std::string text(std::istreambuf_iterator<char>(std::cin), {});
  squirmaloo::Playfield field = squirmaloo::StartUp();
  try {
    squirmaloo::WindowSize ignored;
    squirmaloo::MergeState(nlohmann::json::parse(text).at("state"), field, ignored);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "controller-scene: %s\n", error.what());
    return 2;
  }
  const char* commands = std::getenv("PAD_COMMANDS");
  if (commands == nullptr) {
    std::fprintf(stderr, "controller-scene: PAD_COMMANDS names no file\n");
    return 2;
  }
  // The driver ends with the program: it blocks on the FIFO until the test writes to it.
  std::thread(Drive, commands).detach();
  return squirmaloo::RunGame(field);
}
