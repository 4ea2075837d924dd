// A figure's pixels row by row, as much as the culler (look/overdraw.h) needs of them: the span
// that is not fully transparent, and a run that is fully opaque. A front end that has the figure's
// pixels gives their rows; one that does not (the page's canvas draws its figures itself) takes
// the rows its outline alone makes sure of.
#pragma once

#include <vector>

#include "look/figure_look.h"

namespace squirmaloo {

// Spans are [begin, end) in the figure's own pixels and may be empty.
struct FigureRows {
  struct Row {
    int seen_begin = 0;
    int seen_end = 0;
    int opaque_begin = 0;
    int opaque_end = 0;
  };
  std::vector<Row> rows;
};

// The rows of a figure drawn filled and outlined in opaque colours, from its outline alone and
// erring one way only: every pixel may show, and only those a pixel or more inside the outline's
// curves are opaque, however the front end smooths them.
FigureRows OutlineRows(const FigureLook& look);

}  // namespace squirmaloo
