// Phase 2 of the movement tick: bites and splits. A head whose centre lies strictly inside
// another part bites it; the bitten part and the parts behind it become a new worm, which jumps
// one part size diagonally and sets off away from the biter.
//
// Worms are taken in number order and, for each, the parts it bites in index order. Only the
// bitten part moves in a split, and never the biting head, so the parts a head bites are those
// around its centre when its turn comes: they are looked up in the tick's grid of the parts, which
// follows every jump. A split's new Tag reaches "the bitten part and every later part with its
// Tag" through groups of parts by Tag, so no split walks the whole board; the Tags that changed
// are written once, when the phase ends.
#include <algorithm>
#include <cassert>
#include <optional>
#include <vector>

#include "motion/movement_tick.h"
#include "motion/tag_groups.h"
#include "playfield/arithmetic.h"
#include "playfield/counters.h"
#include "playfield/places_kept.h"
#include "sounds/game_sounds.h"

namespace squirmaloo {

namespace {

struct Centre {
  float x, y;
};

Centre CentreOf(const Shape& head) {
  return {SingleSum(head.Left, head.Width / 2), SingleSum(head.Top, head.Height / 2)};
}

bool Inside(Centre c, const Sides& part) {
  return part.left < c.x && c.x < part.right && part.top < c.y && c.y < part.bottom;
}

// "North" and "West" both jump right and down; only "East" jumps left.
void JumpAside(Shape& part, HeadingId heading) {
  if (heading == kNorthId || heading == kWestId) {
    part.Left = Stored(double{part.Left} + part.Width);
    part.Top = Stored(double{part.Top} + part.Height);
  } else if (heading == kEastId) {
    part.Left = Stored(double{part.Left} - part.Width);
    part.Top = Stored(double{part.Top} - part.Height);
  } else if (heading == kSouthId) {
    part.Left = Stored(double{part.Left} + part.Width);
    part.Top = Stored(double{part.Top} - part.Height);
  }
}

// The reverse of the biter's heading; anything else leaves the heading as it is.
HeadingId TurnedAwayFrom(HeadingId heading, HeadingId biter_heading) {
  switch (biter_heading) {
    case kNorthId:
      return kSouthId;
    case kSouthId:
      return kNorthId;
    case kEastId:
      return kWestId;
    case kWestId:
      return kEastId;
    default:
      return heading;
  }
}

class Bites {
 public:
  Bites(Playfield& field, Platform& platform, TickParts& parts)
      : field_(field),
        platform_(platform),
        parts_(parts),
        last_part_(static_cast<int>(CounterValue(field.Parts))),
        worms_(static_cast<int>(CounterValue(field.Worms))) {}

  void Run() {
#ifndef NDEBUG
    const std::vector<Place> before = PlacesOf(field_.Worm, static_cast<std::size_t>(last_part_) + 1);
    jumped_.assign(before.size(), 0);
#endif
    RunBites();
    // The grid of the parts follows the jumps only: no other part may have moved.
    assert(StayedPut(before, field_.Worm, [&](std::size_t i) { return jumped_[i] != 0; }));
  }

 private:
  void RunBites() {
    // Past the limit no bite does anything, and the count of worms only rises.
    if (worms_ >= kCounterLimit) return;
    const int last_worm = worms_;
    filed_ = last_worm >= kWormsScanned;
    for (int w = 0; w <= last_worm && worms_ < kCounterLimit; ++w) {
      if (filed_) {
        BiteFiled(w);
      } else {
        BiteScanned(w);
      }
    }
    // The caption of Worms and the Tags are written once, as the last split left them.
    if (worms_ != last_worm) field_.Worms.Caption = NumberText(worms_);
    if (tags_) WriteTags();
  }

  void BiteScanned(int w) {
    const int head = field_.WormHead[w];
    const Centre centre = CentreOf(field_.Worm[head]);
    for (int i = 0; i <= last_part_ && worms_ < kCounterLimit; ++i) {
      if (i != head && Inside(centre, parts_.sides[i])) Split(i, w);
    }
  }

  void BiteFiled(int w) {
    const int head = field_.WormHead[w];
    const Centre centre = CentreOf(field_.Worm[head]);
    // Jumps since the parts were filed are looked at one by one; many of them, and filing again
    // is cheaper.
    PlaceGrid& grid = Grid(parts_);
    if (grid.ManyMoved()) Refile(parts_);
    bitten_.clear();
    grid.ForEachNear(PointExtent(centre.x, centre.y), [&](int i) {
      if (i != head && Inside(centre, parts_.sides[i])) bitten_.push_back(i);
    });
    if (bitten_.size() > 1) std::sort(bitten_.begin(), bitten_.end());
    for (int i : bitten_) {
      if (worms_ >= kCounterLimit) return;
      Split(i, w);
    }
  }

  void Split(int bitten, int biter_worm) {
    platform_.PlaySound(kSplitFile);
    ++worms_;
    if (!tags_) {
      tags_.emplace(parts_.tag);
      field_.WormHead.reserve(static_cast<std::size_t>(kCounterLimit) + 1);
    }
    field_.WormHead.resize(static_cast<std::size_t>(worms_) + 1);
    field_.WormHead[worms_] = static_cast<std::int16_t>(bitten);
    tags_->Retag(bitten, static_cast<TagId>(worms_));

    const HeadingId heading = parts_.heading[bitten];
    if (!IsHeading(heading)) return;
    Shape& part = field_.Worm[bitten];
    JumpAside(part, heading);
#ifndef NDEBUG
    jumped_[bitten] = 1;
#endif
    parts_.sides[bitten] = SidesOf(part);
    if (filed_) parts_.grid.Moved(bitten);
    HeadingId now = heading == kNorthId ? kEastId : heading;
    now = TurnedAwayFrom(now, parts_.heading[field_.WormHead[biter_worm]]);
    if (now != heading) SetHeading(field_, parts_, bitten, now);
  }

  void WriteTags() {
    for (int p = 0; p <= last_part_; ++p) {
      const TagId now = tags_->TagOf(p);
      if (now == parts_.tag[p]) continue;
      parts_.tag[p] = now;
      parts_.tag_ids.WriteText(now, field_.Worm[p].Tag);
    }
  }

  // Made once, not at every play: one tick may split hundreds of times.
  inline static const std::string kSplitFile = kSplitSound.file_name;

  Playfield& field_;
  Platform& platform_;
  TickParts& parts_;
  const int last_part_;
  int worms_;  // the value of Worms: its caption is written at the end of the phase
  bool filed_ = false;
  std::optional<TagGroups> tags_;  // made at the first split
  std::vector<int> bitten_;
#ifndef NDEBUG
  std::vector<char> jumped_;  // the parts a split moved
#endif
};

}  // namespace

void BitesAndSplits(Playfield& field, Platform& platform, TickParts& parts) {
  Bites(field, platform, parts).Run();
}

}  // namespace squirmaloo
