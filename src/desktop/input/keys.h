// Keys as the game's KeyUp handler knows them: Windows-style virtual key codes and shift state.
#pragma once

#include <cstdint>

#include <SDL_keyboard.h>

namespace squirmaloo {

// The key code of an SDL key (37 Left, 38 Up, 39 Right, 40 Down, 65 A, ...); 0 when it has none.
std::int16_t KeyCode(SDL_Keycode key);
// 1 for Shift, 2 for Ctrl, 4 for Alt, added together; `key` when it is a shifted character.
std::int16_t ShiftState(Uint16 modifiers, SDL_Keycode key = SDLK_UNKNOWN);

}  // namespace squirmaloo
