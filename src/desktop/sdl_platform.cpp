/*
 * Opens the sound and keeps the window's size in twips up to date from its client area in pixels.
 */
#include "desktop/sdl_platform.h"

#include <utility>

#include "desktop/window/window.h"
#include "playfield/layout.h"
#include "sounds/game_sounds.h"

namespace squirmaloo {

SdlPlatform::SdlPlatform(SDL_Window* window, const PixelScale& scale,
                         std::function<void(const std::string&)> show_box)
    : window_(window), scale_(scale), show_box_(std::move(show_box)) {
  int width = 0;
  int height = 0;
  // Gives the size a value before the first resize is reported.
  ClientPixels(window_, width, height);
  ClientResized(width, height);
}

void SdlPlatform::OpenSound(int step, bool muted) {
  // Until this runs, sound_ is empty and PlaySound, SetVolume and HandlerDone do nothing.
  sound_.emplace();
  sound_->SetVolume(step, muted);
  for (const GameSound& sound : kGameSounds) sound_->Preload(sound.file_name);
}

void SdlPlatform::ClientResized(int width, int height) {
  width_ = OuterWidth(static_cast<float>(scale_.Twips(width)));
  height_ = OuterHeight(static_cast<float>(scale_.Twips(height)));
}

}  // namespace squirmaloo
