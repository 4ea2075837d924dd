#include "desktop/sdl_platform.h"

#include <utility>

#include "desktop/box/box_while_drawn.h"
#include "desktop/window/window.h"
#include "playfield/layout.h"

namespace squirmaloo {

SdlPlatform::SdlPlatform(SDL_Window* window, PixelScale scale, MessageBoxFunction show_box,
                         std::function<void()> redraw)
    : window_(window), scale_(scale), show_box_(std::move(show_box)), redraw_(std::move(redraw)) {
  int width = 0;
  int height = 0;
  ClientPixels(window_, width, height);
  ClientResized(width, height);
}

void SdlPlatform::OpenSound() {
  sound_.emplace();
  for (const char* file_name : kGameSounds) sound_->Load(file_name);
}

void SdlPlatform::ClientResized(int width, int height) {
  width_ = OuterWidth(static_cast<float>(scale_.Twips(width)));
  height_ = OuterHeight(static_cast<float>(scale_.Twips(height)));
}

void SdlPlatform::MessageBox(const std::string& text) {
  ShowBoxWhileDrawn(window_, text, show_box_, redraw_);
}

}  // namespace squirmaloo
