// The game-over box as plain numbers: where its panel, its lines of text, its OK button and the
// button's label lie in the client area's pixels, from the client area's size, the screen's scale
// and the sizes the front end's font gives its texts. Every front end draws and hit-tests the same
// box from this; only the drawing is its own. No platform header.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "look/look_rect.h"
#include "look/text_size.h"

namespace squirmaloo {

struct BoxLayout {
  LookRect panel;
  std::vector<LookRect> lines;  // one per line of the message, top to bottom
  LookRect button;
  LookRect label;  // the button's text
  int border = 1;  // the panel's and the button's outline, in pixels
  // The box shrunk to fit a small client area: its words are drawn this much smaller than their
  // sizes say, into their places.
  double shrink = 1;
};

// The box's text: its font's size in pixels at 96 dpi (scaled with everything else), the
// button's label, and the colours as 0xRRGGBB.
inline constexpr int kBoxTextPixels = 13;
inline constexpr const char* kBoxButtonText = "OK";
inline constexpr std::uint32_t kBoxFace = 0xFAF9F5;
inline constexpr std::uint32_t kBoxOutline = 0x505050;
inline constexpr std::uint32_t kBoxText = 0x282828;
inline constexpr std::uint32_t kBoxButtonFace = 0xE4E1D6;
inline constexpr std::uint32_t kBoxButtonOutline = 0x6E6E6E;
// OK's face with the pointer over it, and pressed with the pointer still on it.
inline constexpr std::uint32_t kBoxButtonHoverFace = 0xF2F0E8;
inline constexpr std::uint32_t kBoxButtonPressedFace = 0xC8C4B4;

// The message's lines: split at each line feed, so a message is drawn as the game has it.
std::vector<std::string> BoxLines(const std::string& text);

// The box centred on a client area of `client_w` x `client_h` pixels, drawn `factor` times its
// size at 96 dpi, around lines of the sizes `lines` (one per BoxLines entry) and a button label
// of size `label`. A box that would not fit with a margin around it is shrunk, words and all, until
// it does, as the help veil is.
BoxLayout LayOutBox(int client_w, int client_h, double factor, const std::vector<TextSize>& lines,
                    TextSize label);

// Where the pointer is, if it has been over the shown area.
struct PointerAt {
  int x = 0;
  int y = 0;
  bool operator==(const PointerAt&) const = default;
};

// The look OK has: plain, the pointer over it, or pressed on it with the pointer still there (one
// pressed on OK and moved off looks plain, as letting go there clicks nothing).
enum class OkFace { kPlain, kHover, kPressed };
OkFace OkFaceOf(const BoxLayout& box, const std::optional<PointerAt>& pointer, bool pressed_on_ok);
std::uint32_t OkFaceColour(OkFace face);

// A click on OK: a press and a release of the pointer's button, both on the button.
class OkClick {
 public:
  bool pressed() const { return pressed_on_ok_; }
  void Press(const BoxLayout& box, int x, int y) { pressed_on_ok_ = box.button.Contains(x, y); }
  // True when this release completes a click on OK.
  bool Release(const BoxLayout& box, int x, int y) {
    const bool click = pressed_on_ok_ && box.button.Contains(x, y);
    pressed_on_ok_ = false;
    return click;
  }

 private:
  bool pressed_on_ok_ = false;
};

}  // namespace squirmaloo
