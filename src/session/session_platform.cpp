/*
 * Sounds asked for gather without repeats until the front end takes them and leaves the list
 * empty, and a client-area resize becomes the outer window size the logic reads.
 */
#include "session/session_platform.h"

#include <algorithm>
#include <utility>

#include "playfield/layout.h"

namespace squirmaloo {

void SessionPlatform::PlaySound(const std::string& file_name) {
  if (std::find(sounds_.begin(), sounds_.end(), file_name) == sounds_.end()) sounds_.push_back(file_name);
}

std::vector<std::string> SessionPlatform::TakeSounds() { return std::exchange(sounds_, {}); }

void SessionPlatform::ClientResized(double width_twips, double height_twips) {
  width_ = OuterWidth(static_cast<float>(width_twips));
  height_ = OuterHeight(static_cast<float>(height_twips));
}

}  // namespace squirmaloo
