/*
 * Reduces a placed figure to its look, dropping position and shown part.
 */
#include "look/frame.h"

namespace squirmaloo {

FigureLook LookOf(const FrameFigure& figure) {
  return {figure.figure, figure.place.w, figure.place.h, figure.fill, figure.border, figure.line, figure.gaze};
}

}  // namespace squirmaloo
