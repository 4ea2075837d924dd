// Squirmaloo: steer the worms with the Left and Right arrow keys.
#include <iostream>

#include "desktop/command_line.h"
#include "desktop/game_loop.h"
#include "desktop/translation.h"
#include "playfield/layout.h"

int main(int argc, char** argv) {
  squirmaloo::UseTranslations();
  const squirmaloo::CommandLine command =
      squirmaloo::ReadCommandLine(argc, argv, std::cout, std::cerr);
  if (command.exit_status) return *command.exit_status;
  return squirmaloo::RunGame(squirmaloo::StartUp(), command.record_path);
}
