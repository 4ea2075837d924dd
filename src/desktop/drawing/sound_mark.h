// The sound's state in the window's top right corner: while muted a small speaker struck
// through; for a moment after the player changes the volume or mutes, the speaker with the
// volume's steps as bars, filled up to the step it is at. Shapes only, no text, at the screen's
// scale. Drawn by the frame over everything else.
#pragma once

#include <SDL.h>

namespace squirmaloo {

struct SoundMark {
  int volume = 0;       // 1 to kVolumeSteps
  bool muted = false;
  bool notice = false;  // the volume was changed a moment ago
};

// Draws it, if there is anything to draw, `factor` times its size at 96 dpi; call before
// presenting.
void DrawSoundMark(SDL_Renderer* renderer, const SoundMark& mark, int client_width, double factor);

}  // namespace squirmaloo
