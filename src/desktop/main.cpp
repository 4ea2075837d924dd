// Squirmaloo: steer the worms with the Left and Right arrow keys.
#include "desktop/game_loop.h"
#include "playfield/layout.h"

int main() { return squirmaloo::RunGame(squirmaloo::StartUp()); }
