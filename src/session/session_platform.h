// The services the session gives the game logic: the random source, the window's outer size in
// twips, the sounds asked for (kept for the front end to play), and the game-over box, which
// opens here and lets the handler go on: the logic ends the game right after it, and nothing
// reaches the logic while it is up, so for the logic nothing differs from a box that waits.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/random_source.h"

namespace squirmaloo {

class SessionPlatform : public Platform {
 public:
  void PlaySound(const std::string& file_name) override;
  float Random() override { return random_.Next(); }
  void MessageBox(const std::string& text) override { box_text_ = text; }
  void End() override { ended_ = true; }
  float WindowWidth() const override { return width_; }
  float WindowHeight() const override { return height_; }

  // The client area's size in twips; the stored layout's frame is added.
  void ClientResized(double width_twips, double height_twips);
  // The files asked for since the last call, each once, in the order first asked for: a run of
  // plays of one file within a handler is heard as one.
  std::vector<std::string> TakeSounds();

  bool ended() const { return ended_; }
  const std::optional<std::string>& box_text() const { return box_text_; }
  void CloseBox() { box_text_.reset(); }

 private:
  RandomSource random_;
  std::vector<std::string> sounds_;
  std::optional<std::string> box_text_;
  float width_ = 0;
  float height_ = 0;
  bool ended_ = false;
};

}  // namespace squirmaloo
