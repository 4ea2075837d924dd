#include "web/page_platform.h"

#include <algorithm>

#include "playfield/layout.h"
#include "web/page_calls.h"

namespace squirmaloo {

namespace {

constexpr float kTwipsPerCssPixel = 15;  // CSS pixels are 96 to the inch

}  // namespace

void PagePlatform::PlaySound(const std::string& file_name) {
  if (std::find(plays_.begin(), plays_.end(), file_name) == plays_.end()) plays_.push_back(file_name);
}

void PagePlatform::HandlerDone() {
  for (const std::string& file_name : plays_) page_play_sound(file_name.c_str());
  plays_.clear();
}

void PagePlatform::ClientResized(int css_width, int css_height) {
  // The page's form has no frame of its own: the stored layout's is added, as the desktop's is.
  width_ = OuterWidth(static_cast<float>(css_width) * kTwipsPerCssPixel);
  height_ = OuterHeight(static_cast<float>(css_height) * kTwipsPerCssPixel);
}

}  // namespace squirmaloo
