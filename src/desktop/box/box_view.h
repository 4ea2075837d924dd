// The game-over box drawn into the game's window: an opaque panel with the message and an OK
// button, laid out by box/box_layout.h, its text in the counters' typeface at the screen's
// resolution, so it is as sharp and as large as the rest of the game at every scale. Owned by
// the frame's drawing, which draws it last, over the picture the game ended with.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "box/box_layout.h"
#include "desktop/box/text_texture.h"

namespace squirmaloo {

class BoxView {
 public:
  // TTF is initialised by the counters' drawing; without the font the box is drawn without
  // its text, which is then written on stderr.
  BoxView(SDL_Renderer* renderer, const std::string& font_path, double factor);
  ~BoxView();
  BoxView(const BoxView&) = delete;
  BoxView& operator=(const BoxView&) = delete;

  // Puts the box up with `text`; its texts are drawn once, here.
  void Show(const std::string& text);
  // Draws the box over whatever has been drawn so far, centred; call before presenting.
  void Draw(int client_width, int client_height);
  // Where the box was last drawn, for hit-testing the pointer.
  const std::optional<BoxLayout>& layout() const { return layout_; }

 private:
  void Fill(const LookRect& rect, std::uint32_t colour);
  void Outline(const LookRect& rect, int width, std::uint32_t colour);
  void Copy(const TextTexture& text, const LookRect& place);

  SDL_Renderer* renderer_;
  std::string font_path_;
  double factor_;
  bool shown_ = false;
  std::vector<TextTexture> lines_;
  TextTexture label_;
  std::optional<BoxLayout> layout_;
};

}  // namespace squirmaloo
