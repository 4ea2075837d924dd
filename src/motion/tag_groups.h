// The parts grouped by Tag, for the splits of one movement tick. A split gives "the bitten part
// and every later part with its Tag" a new Tag. Each group keeps its parts as one sorted run, so
// that set is the run's tail: the smaller side of the cut is relabelled and the rest keeps its
// storage, which makes a tick of thousands of splits (a stacked worm) cost little. The Tags are
// read back once, at the end.
#pragma once

#include <vector>

#include "motion/tag_ids.h"

namespace squirmaloo {

class TagGroups {
 public:
  // Groups parts 0 to tags.size() - 1 by their Tags.
  explicit TagGroups(const std::vector<TagId>& tags);

  // Every part from `part` on that carries part's Tag now carries `to`.
  void Retag(int part, TagId to);
  // The Tag a part carries now.
  TagId TagOf(int part) const { return runs_[run_of_part_[part]].tag; }
  // The part numbers held, dead space included: the live ones are one per part.
  std::size_t StoredMembers() const { return members_.size(); }

 private:
  struct Run {
    int begin;
    int end;
    TagId tag;
  };
  // Where `part` is, or would be, among the members of `run`.
  int Find(const Run& run, int part) const;
  void Relabel(int begin, int end, int run);
  void Pack();

  std::vector<int> run_of_part_;
  std::vector<int> members_;  // runs of part numbers, each sorted
  std::vector<Run> runs_;
  TagSlots run_of_tag_;       // -1, or a run that may be empty
};

}  // namespace squirmaloo
