// The game's services on SDL: sound through SDL_mixer, the game-over box (shown by the event
// loop), the window's size in twips, the random source, and the request to end.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "platform/random_source.h"
#include "desktop/window/pixel_scale.h"
#include "desktop/sound/sound.h"

namespace squirmaloo {

class SdlPlatform : public Platform {
 public:
  // `show_box` shows the game's modal box and returns once it is dismissed.
  // `scale` is read, never copied: the event loop owns it and follows the output's.
  SdlPlatform(SDL_Window* window, const PixelScale& scale,
              std::function<void(const std::string&)> show_box);

  void PlaySound(const std::string& file_name) override {
    if (sound_) sound_->Play(file_name);
  }
  float Random() override { return random_.Next(); }
  void MessageBox(const std::string& text) override { show_box_(text); }
  void End() override { ended_ = true; }
  float WindowWidth() const override { return width_; }
  float WindowHeight() const override { return height_; }

  bool ended() const { return ended_; }
  // Opening the audio device can take a tenth of a second, so the loop does it once the first
  // frame is on screen; no sound is due before the first tick. The files load in the background.
  // It opens at the player's volume `step` and `muted`.
  void OpenSound(int step, bool muted);
  // The player's volume step and mute, once they change.
  void SetVolume(int step, bool muted) {
    if (sound_) sound_->SetVolume(step, muted);
  }
  // Called by the event loop when a handler has run, so a run of equal plays starts once.
  void HandlerDone() {
    if (sound_) sound_->HandlerDone();
  }
  // Called by the event loop whenever the window's client area changes size (in pixels).
  void ClientResized(int width, int height);

 private:
  SDL_Window* window_;
  const PixelScale& scale_;
  std::function<void(const std::string&)> show_box_;
  std::optional<Sound> sound_;
  RandomSource random_;
  float width_ = 0;
  float height_ = 0;
  bool ended_ = false;
};

}  // namespace squirmaloo
