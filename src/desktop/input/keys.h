// Keys as the game's KeyUp handler knows them: Windows-style virtual key codes and shift state.
#pragma once

#include <cstdint>

#include <SDL_keyboard.h>

namespace squirmaloo {

constexpr std::int16_t kKeyReturn = 13;
constexpr std::int16_t kShiftAlt = 4;

// The key code of an SDL key (37 Left, 38 Up, 39 Right, 40 Down, 65 A, ...); 0 when it has none.
std::int16_t KeyCode(SDL_Keycode key);
// 1 for Shift, 2 for Ctrl, 4 for Alt, added together.
std::int16_t ShiftState(Uint16 modifiers);

}  // namespace squirmaloo
