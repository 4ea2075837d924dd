// One step of the explosion: every part flies a random distance in one of eight directions,
// chosen by its index; once part 0 is well above the window, the game-over box and the end.
#include <cmath>

#include "death/death_sequence.h"
#include "playfield/arithmetic.h"
#include "playfield/counters.h"

namespace squirmaloo {

namespace {

// Part 0 must fly this far above the client area before the game is over.
constexpr float kGameOverTop = -1000;

// A whole number of twips, 0 to 1999, drawn afresh for every single move.
double Distance(Platform& platform) {
  const double r = platform.Random();
  return std::floor(r * 2000);
}

void Rise(float& top, Platform& p) { top = Stored(top - Distance(p)); }
void Fall(float& top, Platform& p) { top = Stored(top + Distance(p)); }
void ToRight(float& left, Platform& p) { left = Stored(left + Distance(p)); }
void ToLeft(float& left, Platform& p) { left = Stored(left - Distance(p)); }

// Clockwise from straight up; on the diagonals Top moves first, with the first draw.
void Fly(Shape& part, int direction, Platform& p) {
  switch (direction) {
    case 0: Rise(part.Top, p); break;
    case 1: Rise(part.Top, p); ToRight(part.Left, p); break;
    case 2: ToRight(part.Left, p); break;
    case 3: Fall(part.Top, p); ToRight(part.Left, p); break;
    case 4: Fall(part.Top, p); break;
    case 5: Fall(part.Top, p); ToLeft(part.Left, p); break;
    case 6: ToLeft(part.Left, p); break;
    default: Rise(part.Top, p); ToLeft(part.Left, p); break;
  }
}

}  // namespace

void ExplosionStep(Playfield& field, Platform& platform) {
  const double last_part = CounterValue(field.Parts);
  for (int i = 0; i <= last_part; ++i) Fly(field.Worm[i], i % 8, platform);

  // BOOM stays enabled: the box blocks this handler, so no further step runs while it is open.
  if (field.Worm[0].Top < kGameOverTop) {
    platform.MessageBox(kGameOverText);
    platform.End();
  }
}

}  // namespace squirmaloo
