/*
 * Keeps the window's outer size in twips, worked out from the client size in pixels at
 * construction and again at each ClientResized call, and hands message boxes to ShowMessageBox
 * with the window.
 */
#include "platform/sdl/sdl_platform.h"

#include "platform/sdl/message_box.h"
#include "playfield/layout.h"

namespace squirmaloo {

SdlPlatform::SdlPlatform(SDL_Window* window) : window_(window) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  ClientResized(width, height);
}

void SdlPlatform::ClientResized(int width, int height) {
  width_ = OuterWidth(static_cast<float>(width * kTwipsPerPixel));
  height_ = OuterHeight(static_cast<float>(height * kTwipsPerPixel));
}

void SdlPlatform::MessageBox(const std::string& text) {
  ShowMessageBox(window_, text);
}

}  // namespace squirmaloo
