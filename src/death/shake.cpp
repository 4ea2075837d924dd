// The shake: passes of small random jitter to every part, all inside one event, until a random
// draw stops them; then the pop, and the explosion's timer takes over from the shake's.
#include <cmath>

#include "death/death_sequence.h"
#include "playfield/arithmetic.h"
#include "playfield/counters.h"
#include "sounds/game_sounds.h"

namespace squirmaloo {

namespace {

// The value moved by an offset in [-10, 10) twips, not rounded to whole twips: the sum is
// formed in double and rounded once to single precision.
float Jitter(float value, Platform& platform) {
  const double r = platform.Random();
  return Stored(r * 20 + value - 10);
}

}  // namespace

// All passes run inside this one event, so none of their positions is ever drawn.
void ShakeWorms(Playfield& field, Platform& platform) {
  bool stop = false;
  while (!stop) {
    platform.PlaySound(kShakeSound.file_name);
    const double last_part = CounterValue(field.Parts);
    for (int i = 0; i <= last_part; ++i) {
      Shape& part = field.Worm[i];
      part.Left = Jitter(part.Left, platform);
      part.Top = Jitter(part.Top, platform);
    }
    const double s = platform.Random();
    stop = std::floor(s * 100) == 85;
  }
  platform.PlaySound(kPopSound.file_name);
  field.BOOM.Enabled = true;
  field.Shake.Enabled = false;
}

}  // namespace squirmaloo
