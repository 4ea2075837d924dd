/*
 * Turns a frame whose places are already worked out into calls on the page, from back to front:
 * later calls paint over earlier ones, so the order in PaintFrame decides what covers what.
 * Rectangles pass through as they are, while text sizes are worked out here from points and the
 * device pixel ratio.
 */
#include "web/canvas_drawing.h"

#include "web/page_calls.h"

namespace squirmaloo {

namespace {

void Text(const FrameText& text, double pixels) {
  if (!text.text.empty()) page_text(text.text.c_str(), text.place.x, text.place.y, pixels, static_cast<int>(text.colour));
}

void Fill(const LookRect& rect, std::uint32_t colour) {
  page_fill(rect.x, rect.y, rect.w, rect.h, static_cast<int>(colour));
}

// The four strips lie inside the rectangle, so an outline never grows it: at x 10, 100 wide with a
// width of 2, the right strip starts at 108.
void Outline(const LookRect& rect, int width, std::uint32_t colour) {
  Fill({rect.x, rect.y, rect.w, width}, colour);
  Fill({rect.x, rect.y + rect.h - width, rect.w, width}, colour);
  Fill({rect.x, rect.y, width, rect.h}, colour);
  Fill({rect.x + rect.w - width, rect.y, width, rect.h}, colour);
}

void PaintBox(const FrameBox& box, double factor) {
  const BoxLayout& layout = box.layout;
  Fill(layout.panel, kBoxFace);
  Outline(layout.panel, layout.border, kBoxOutline);
  Fill(layout.button, box.button_face);
  Outline(layout.button, layout.border, kBoxButtonOutline);
  // The layout's rectangles are used unchanged, but the text is given in points, so it needs both
  // the pixel ratio and the layout's shrink: 12 points at ratio 2 and shrink 0.5 come to 12
  // pixels.
  for (const FrameText& line : box.lines) Text(line, line.points * factor * layout.shrink);
  Text(box.label, box.label.points * factor * layout.shrink);
  // The page gets the very rectangle the button was painted in, so the two agree.
  page_box_button(layout.button.x, layout.button.y, layout.button.w, layout.button.h);
}

}  // namespace

void PaintFrame(const Frame& frame, const CanvasView& view) {
  const double factor = view.device_pixel_ratio;
  page_clear(frame.width, frame.height, static_cast<int>(frame.background));
  // The canvas draws a figure whole: what the culler found hidden of it is covered again later.
  for (const FrameFigure& f : frame.figures) {
    page_figure(f.figure == Figure::Oval, f.place.x, f.place.y, f.place.w, f.place.h, static_cast<int>(f.fill),
                static_cast<int>(f.border), f.line, static_cast<int>(f.gaze));
  }
  for (const FrameText& counter : frame.counters) Text(counter, counter.points * factor);
  for (const FrameMark& mark : frame.marks) {
    page_rect(mark.place.x, mark.place.y, mark.place.w, mark.place.h, static_cast<int>(mark.colour), 255);
  }
  if (frame.veil.veil != Veil::kNone) {
    // Covers the figures, counters and marks painted so far; its words come after it, so they are
    // not veiled themselves.
    page_rect(0, 0, frame.width, frame.height, static_cast<int>(frame.veil.colour), frame.veil.alpha);
    for (const FrameText& word : frame.veil.words) Text(word, word.points * factor * frame.veil.shrink);
  }
  if (frame.sound) {
    const LookRect& plate = frame.sound->plate;
    page_rect(plate.x, plate.y, plate.w, plate.h, static_cast<int>(kSoundPlate), kSoundPlateAlpha);
    for (const SoundQuad& quad : frame.sound->quads) {
      const auto& [a, b, c, d] = quad.corners;
      page_quad(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, static_cast<int>(kSoundInk), quad.alpha);
    }
  }
  if (frame.watch) {
    const FrameWatchBar& bar = *frame.watch;
    page_rect(bar.track.x, bar.track.y, bar.track.w, bar.track.h, static_cast<int>(bar.track_colour), bar.alpha);
    page_rect(bar.done.x, bar.done.y, bar.done.w, bar.done.h, static_cast<int>(bar.done_colour), bar.alpha);
    if (!bar.speed.text.empty()) Text(bar.speed, bar.speed.points * factor);
  }
  // Painted last, so the box lies over everything else, the veil and the watch bar included.
  if (frame.box) PaintBox(*frame.box, factor);
}

}  // namespace squirmaloo
