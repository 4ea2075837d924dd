// The handlers exactly as first written, each loop as plain as the rules read. They are slow at
// large counts (parts times worms, or worse) and are kept only as the reference the fast handlers
// are checked against: the tests and the benchmarks link them, the game does not. Advancing, the
// shake and the explosion were linear from the start, so there is one of each, in the game.
#pragma once

#include "platform/platform.h"
#include "playfield/playfield.h"

namespace squirmaloo::literal {

void MovementTick(Playfield& field, Platform& platform);
void BitesAndSplits(Playfield& field, Platform& platform);
void EatingAndGrowth(Playfield& field, Platform& platform);
void HandOverHeadings(Playfield& field);

void FoodTick(Playfield& field, Platform& platform);

}  // namespace squirmaloo::literal
