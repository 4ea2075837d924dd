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

// Where the mark lies in the client area, `factor` times its size at 96 dpi; empty when nothing
// is drawn (not muted and no notice).
SDL_Rect SoundMarkPlace(const SoundMark& mark, int client_width, double factor);

// Draws it, if there is anything to draw; call before presenting.
void DrawSoundMark(SDL_Renderer* renderer, const SoundMark& mark, int client_width, double factor);

}  // namespace squirmaloo
