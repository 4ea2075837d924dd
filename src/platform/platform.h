// The services the game logic calls and does not contain. The SDL platform (the game) and the
// headless platform (tests and the replay driver) implement it; the logic sees nothing else.
#pragma once

#include <string>

namespace squirmaloo {

class Platform {
 public:
  virtual ~Platform() = default;

  // Starts a sound file, named without a path, and returns at once; failures are silent.
  virtual void PlaySound(const std::string& file_name) = 0;
  // A uniformly distributed value in [0, 1).
  virtual float Random() = 0;
  // Shows a modal box with one OK button; returns when the player has dismissed it.
  virtual void MessageBox(const std::string& text) = 0;
  // Ends the program: the running handler is the last one.
  virtual void End() = 0;
  // The window's outer size in twips, frame and title bar included.
  virtual float WindowWidth() const = 0;
  virtual float WindowHeight() const = 0;
};

}  // namespace squirmaloo
