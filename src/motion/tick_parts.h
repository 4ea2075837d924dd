// What one movement tick keeps of the parts beside the playfield, so that no phase reads a text
// in its loops or files the parts by place again when none has moved since: every part's heading
// and Tag as numbers, its sides, which parts are heads, and the parts filed by place once a phase
// needs them. Each phase keeps it true to the playfield: a heading is written to both at once, the
// Tags a phase of splits changes are written back when it ends, and growth appends to both.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "motion/heading_ids.h"
#include "motion/tag_ids.h"
#include "playfield/geometry.h"
#include "playfield/place_grid.h"
#include "playfield/playfield.h"

namespace squirmaloo {

struct TickParts {
  HeadingIds heading_ids;
  std::vector<HeadingId> heading;  // of every part
  TagIds tag_ids;
  std::vector<TagId> tag;    // of every part
  std::vector<Sides> sides;  // of parts 0 to the Parts the tick began with: the grid's parts
  std::vector<char> head;    // whether a part is a head: made after the splits, see Heads
  bool heads_marked = false;
  PlaceGrid grid;            // of the same parts, filed when first asked for (see Grid)
  bool filed = false;
};

// Replaces a text; one of the same length (a turn from "West" to "East") is copied over in place.
inline void Overwrite(std::string& text, std::string_view with) {
  if (text.size() == with.size()) {
    std::copy(with.begin(), with.end(), text.begin());
  } else {
    text.assign(with);
  }
}

// Sets a part's heading in the playfield and in the tick's copy.
inline void SetHeading(Playfield& field, TickParts& parts, int part, HeadingId heading) {
  parts.heading[part] = heading;
  Overwrite(field.PartDir[part], parts.heading_ids.Text(heading));
}

// Files the grid again, from the sides as they are now.
void Refile(TickParts& parts);

// The grid of the parts, filed at the first call; moves since are noted by the caller.
inline PlaceGrid& Grid(TickParts& parts) {
  if (!parts.filed) Refile(parts);
  return parts.grid;
}

// Which parts are heads. Only the splits make heads, so this is made once, at the first call
// after them.
const std::vector<char>& Heads(const Playfield& field, TickParts& parts);

}  // namespace squirmaloo
