// The game's services in a web page: sounds through Web Audio, the game-over box drawn in the
// page, the form's size from the canvas, the random source, and the request to end.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/random_source.h"

namespace squirmaloo {

class PagePlatform : public Platform {
 public:
  void PlaySound(const std::string& file_name) override;
  float Random() override { return random_.Next(); }
  // A page cannot wait for the player: the box is opened here and the handler goes on, which
  // ends the game at once (End follows), so for the logic nothing differs.
  void MessageBox(const std::string& text) override { box_text_ = text; }
  void End() override { ended_ = true; }
  float WindowWidth() const override { return width_; }
  float WindowHeight() const override { return height_; }

  // Called by the page when the canvas's client size changes, in CSS pixels.
  void ClientResized(int css_width, int css_height);
  // Called by the page when a handler has run: each file asked for during it plays once.
  void HandlerDone();

  bool ended() const { return ended_; }
  const std::optional<std::string>& box_text() const { return box_text_; }
  void DismissBox() { box_text_.reset(); }

 private:
  RandomSource random_;
  std::vector<std::string> plays_;
  std::optional<std::string> box_text_;
  float width_ = 0;
  float height_ = 0;
  bool ended_ = false;
};

}  // namespace squirmaloo
