// Phase 2 of the movement tick: bites and splits. A head whose centre lies strictly inside
// another part bites it; the bitten part and the parts behind it become a new worm, which jumps
// one part size diagonally and sets off away from the biter.
//
// Worms are taken in number order and, for each, the parts it bites in index order. Only the
// bitten part moves in a split, and never the biting head, so the parts a head bites are those
// around its centre when its turn comes: they are looked up in an index of the parts by place,
// which follows every jump. A split's new Tag reaches "the bitten part and every later part with
// its Tag" through groups of parts by Tag, so no split walks the whole board.
#include <algorithm>
#include <optional>
#include <vector>

#include "motion/headings.h"
#include "motion/movement_tick.h"
#include "motion/place_grid.h"
#include "motion/tag_groups.h"
#include "playfield/arithmetic.h"
#include "playfield/counters.h"

namespace squirmaloo {

namespace {

// Few worms look at every part directly: cheaper than filing the parts.
constexpr int kWormsScanned = 4;

struct Centre {
  float x, y;
};

Centre CentreOf(const Shape& head) {
  return {SingleSum(head.Left, head.Width / 2), SingleSum(head.Top, head.Height / 2)};
}

bool Inside(Centre c, const Shape& part) {
  return part.Left < c.x && c.x < SingleSum(part.Left, part.Width) && part.Top < c.y &&
         c.y < SingleSum(part.Top, part.Height);
}

// "North" and "West" both jump right and down; only "East" jumps left.
void JumpAside(Shape& part, const std::string& heading) {
  if (heading == kNorth || heading == kWest) {
    part.Left = Stored(double{part.Left} + part.Width);
    part.Top = Stored(double{part.Top} + part.Height);
  } else if (heading == kEast) {
    part.Left = Stored(double{part.Left} - part.Width);
    part.Top = Stored(double{part.Top} - part.Height);
  } else if (heading == kSouth) {
    part.Left = Stored(double{part.Left} + part.Width);
    part.Top = Stored(double{part.Top} - part.Height);
  }
}

bool IsHeading(const std::string& text) {
  return text == kNorth || text == kEast || text == kSouth || text == kWest;
}

// The reverse of the biter's heading; anything else leaves the heading as it is.
void TurnAwayFrom(std::string& heading, const std::string& biter_heading) {
  if (biter_heading == kNorth) {
    heading = kSouth;
  } else if (biter_heading == kSouth) {
    heading = kNorth;
  } else if (biter_heading == kEast) {
    heading = kWest;
  } else if (biter_heading == kWest) {
    heading = kEast;
  }
}

class Bites {
 public:
  Bites(Playfield& field, Platform& platform)
      : field_(field),
        platform_(platform),
        last_part_(static_cast<int>(CounterValue(field.Parts))),
        worms_(static_cast<int>(CounterValue(field.Worms))) {}

  void Run() {
    // Past the limit no bite does anything, and the count of worms only rises.
    if (worms_ >= kCounterLimit) return;
    const int last_worm = worms_;
    filed_ = last_worm >= kWormsScanned;
    if (filed_) FileParts();
    for (int w = 0; w <= last_worm && worms_ < kCounterLimit; ++w) {
      if (filed_) {
        BiteFiled(w);
      } else {
        BiteScanned(w);
      }
    }
    // The caption of Worms and the Tags are written once, as the last split left them.
    if (worms_ != last_worm) field_.Worms.Caption = NumberText(worms_);
    if (tags_) tags_->WriteBack(field_.Worm);
  }

 private:
  void FileParts() {
    grid_.File(field_.Worm, last_part_, [](int) { return true; });
  }

  void BiteScanned(int w) {
    const int head = field_.WormHead[w];
    const Centre centre = CentreOf(field_.Worm[head]);
    for (int i = 0; i <= last_part_ && worms_ < kCounterLimit; ++i) {
      if (i != head && Inside(centre, field_.Worm[i])) Split(i, w);
    }
  }

  void BiteFiled(int w) {
    const int head = field_.WormHead[w];
    const Centre centre = CentreOf(field_.Worm[head]);
    // Jumps since the parts were filed are looked at one by one; many of them, and filing again
    // is cheaper.
    if (grid_.ManyMoved()) FileParts();
    bitten_.clear();
    grid_.ForEachNear(PointExtent(centre.x, centre.y), [&](int i) {
      if (i != head && Inside(centre, field_.Worm[i])) bitten_.push_back(i);
    });
    std::sort(bitten_.begin(), bitten_.end());
    for (int i : bitten_) {
      if (worms_ >= kCounterLimit) return;
      Split(i, w);
    }
  }

  void Split(int bitten, int biter_worm) {
    platform_.PlaySound("split.wav");
    ++worms_;
    field_.WormHead.resize(static_cast<std::size_t>(worms_) + 1);
    field_.WormHead[worms_] = static_cast<std::int16_t>(bitten);

    if (!tags_) {
      tags_.emplace(field_.Worm, last_part_);
      field_.WormHead.reserve(static_cast<std::size_t>(kCounterLimit) + 1);
    }
    tags_->Retag(bitten, static_cast<TagId>(worms_));

    const std::string heading = field_.PartDir[bitten];
    if (!IsHeading(heading)) return;
    JumpAside(field_.Worm[bitten], heading);
    if (filed_) grid_.Moved(bitten);
    if (heading == kNorth) field_.PartDir[bitten] = kEast;
    TurnAwayFrom(field_.PartDir[bitten], field_.PartDir[field_.WormHead[biter_worm]]);
  }

  Playfield& field_;
  Platform& platform_;
  const int last_part_;
  int worms_;  // the value of Worms: its caption is written at the end of the phase
  bool filed_ = false;
  PlaceGrid grid_;
  std::optional<TagGroups> tags_;  // made at the first split
  std::vector<int> bitten_;
};

}  // namespace

void BitesAndSplits(Playfield& field, Platform& platform) { Bites(field, platform).Run(); }

}  // namespace squirmaloo
