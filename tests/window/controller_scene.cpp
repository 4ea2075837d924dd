// A test-only program: the real game, started from a replay document's state (standard input),
// with a game controller a test can plug in and work: SDL's virtual joystick, driven by lines
// read from the file named by PAD_COMMANDS (a FIFO), each acknowledged on stdout as "pad N" once
// the game has taken it in:
//   attach | detach | button NAME 0|1 | axis NAME VALUE
// `--record FILE` records the game as the game's own option does, its crafted start included.
// with NAME as SDL names the controller's buttons and axes (dpleft, start, leftx, ...).
// The game's thread reads a virtual joystick's state only when it polls its events, so a press
// and release set before it looks would never be seen at all: each command waits for it.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "desktop/game_loop.h"
#include "scene_start.h"

namespace {

// Plugs in a virtual controller with every button and axis SDL's game controller API knows.
SDL_Joystick* Attach() {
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

// Waits until `seen` holds, or gives up after ten seconds.
bool Until(const std::function<bool()>& seen) {
  for (int waited = 0; waited < 10000; waited += 5) {
    if (seen()) return true;
    SDL_Delay(5);
  }
  return false;
}

// Whether the game has the controller open.
bool Opened(SDL_JoystickID id) { return SDL_GameControllerFromInstanceID(id) != nullptr; }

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
    bool taken = false;
    if (verb == "attach") {
      pad = Attach();
      const SDL_JoystickID id = pad != nullptr ? SDL_JoystickInstanceID(pad) : -1;
      taken = pad != nullptr && Until([id] { return Opened(id); });
    } else if (verb == "detach" && pad != nullptr) {
      const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
      SDL_JoystickClose(pad);
      pad = nullptr;
      for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
      }
      taken = Until([id] { return !Opened(id); });
    } else if (verb == "button" && pad != nullptr) {
      const auto button = SDL_GameControllerGetButtonFromString(name.c_str());
      SDL_JoystickSetVirtualButton(pad, button, static_cast<Uint8>(value));
      taken = Until([&] { return SDL_JoystickGetButton(pad, button) == value; });
    } else if (verb == "axis" && pad != nullptr) {
      const auto axis = SDL_GameControllerGetAxisFromString(name.c_str());
      SDL_JoystickSetVirtualAxis(pad, axis, static_cast<Sint16>(value));
      taken = Until([&] { return SDL_JoystickGetAxis(pad, axis) == value; });
    }
    if (!taken) {
      std::fprintf(stderr, "controller-scene: not done: %s\n", line.c_str());
      continue;
    }
    std::printf("pad %d\n", ++done);
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const auto record_path = squirmaloo::testing::RecordArgument(argc, argv, "controller-scene");
  if (!record_path) return 2;
  const auto field = squirmaloo::testing::ReadSceneStart("controller-scene");
  if (!field) return 2;
  const char* commands = std::getenv("PAD_COMMANDS");
  if (commands == nullptr) {
    std::fprintf(stderr, "controller-scene: PAD_COMMANDS names no file\n");
    return 2;
  }
  // Started here, before the driver's thread, so the driver finds SDL's joysticks made: the game
  // starting them again later only counts one more user.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "controller-scene: %s\n", SDL_GetError());
    return 1;
  }
  // The driver ends with the program: it blocks on the FIFO until the test writes to it.
  std::thread(Drive, commands).detach();
  return squirmaloo::RunGame(*field, *record_path);
}
