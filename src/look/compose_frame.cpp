/*
 * Builds the complete picture as data, taking each layer from its own composer and painting
 * nothing. Figures, counters, marks, veil and sound are composed for every frame, while the watch
 * bar and the box are filled only when their overlay is present.
 */
#include "look/compose_frame.h"

#include "look/frame_box.h"
#include "look/frame_figures.h"
#include "look/frame_marks.h"
#include "look/frame_said.h"
#include "look/frame_veil.h"
#include "look/pixel_edge.h"

namespace squirmaloo {

namespace {

FrameText Counter(const Label& label, const FrameView& view, const FrameMeasure& measure) {
  // An empty caption is never measured and gets a 0 x 0 place at the label's corner.
  const TextSize size = label.Caption.empty() ? TextSize{} : measure.Text(label.Caption, kCounterPoints);
  return {label.Caption, kCounterPoints,
          {PixelEdge(label.Left, view.twips_per_pixel), PixelEdge(label.Top, view.twips_per_pixel), size.w, size.h},
          kCounterInk};
}

}  // namespace

Frame ComposeFrame(const Playfield& field, const FrameView& view, const FrameOverlays& overlays,
                   const FrameMeasure& measure) {
  Frame frame;
  frame.width = view.width;
  frame.height = view.height;
  frame.figures = ComposeFigures(field, view, measure);
  frame.counters = {Counter(field.Foodnum, view, measure), Counter(field.Worms, view, measure),
                    Counter(field.Parts, view, measure)};
  frame.marks = ComposeMarks(field, view, frame.background);
  frame.veil = ComposeVeil(overlays.veil, overlays.words, view, measure);
  frame.sound = SoundMarkLayout(overlays.sound, view.width, view.factor);
  if (overlays.watch) frame.watch = ComposeWatchBar(*overlays.watch, view, measure);
  if (overlays.box_text) {
    frame.box = ComposeBox(*overlays.box_text, view, measure, overlays.pointer, overlays.pressed_on_ok);
  }
  // Has to come last: it is given the frame itself, so anything composed after it would be missed.
  frame.said = ComposeSaid(frame, overlays.words);
  return frame;
}

}  // namespace squirmaloo
