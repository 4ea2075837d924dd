#include "motion/tag_groups.h"

#include <algorithm>

namespace squirmaloo {

namespace {

constexpr std::size_t kSplitsAtMost = 32767;  // one for every worm number

}  // namespace

TagGroups::TagGroups(const std::vector<TagId>& tags) : run_of_part_(tags.size()) {
  const int last_part = static_cast<int>(tags.size()) - 1;
  // A run for every Tag and one more for every split a tick can make: reserved, not touched.
  runs_.reserve(tags.size() + kSplitsAtMost);
  std::vector<int> counts;
  for (int p = 0; p <= last_part; ++p) {
    const TagId id = tags[p];
    int run = run_of_tag_.Get(id);
    if (run < 0) {
      run = static_cast<int>(runs_.size());
      run_of_tag_.Set(id, run);
      runs_.push_back({0, 0, id});
      counts.push_back(0);
    }
    run_of_part_[p] = run;
    ++counts[run];
  }
  int start = 0;
  for (std::size_t run = 0; run < runs_.size(); ++run) {
    runs_[run].begin = runs_[run].end = start;
    start += counts[run];
  }
  members_.resize(static_cast<std::size_t>(start));
  for (int p = 0; p <= last_part; ++p) members_[runs_[run_of_part_[p]].end++] = p;
}

void TagGroups::Pack() {
  std::vector<int> packed;
  packed.reserve(run_of_part_.size());
  for (Run& run : runs_) {
    const int begin = static_cast<int>(packed.size());
    packed.insert(packed.end(), members_.begin() + run.begin, members_.begin() + run.end);
    run.begin = begin;
    run.end = static_cast<int>(packed.size());
  }
  members_.swap(packed);
}

int TagGroups::Find(const Run& run, int part) const {
  // Searched from the front in growing steps: the splits of one head come in index order, so the
  // part sought is mostly near the front of what is left of its run.
  const auto begin = members_.begin() + run.begin;
  const auto end = members_.begin() + run.end;
  auto low = begin;
  std::ptrdiff_t step = 1;
  while (end - low > step && low[step] < part) {
    low += step;
    step *= 2;
  }
  const auto high = end - low > step ? low + step + 1 : end;
  return static_cast<int>(std::lower_bound(low, high, part) - members_.begin());
}

void TagGroups::Relabel(int begin, int end, int run) {
  for (int k = begin; k < end; ++k) run_of_part_[members_[k]] = run;
}

void TagGroups::Retag(int part, TagId to) {
  const int run = run_of_part_[part];
  const Run cut = runs_[run];
  if (cut.tag == to) return;
  const int middle = Find(cut, part);

  const int joined = run_of_tag_.Get(to);
  if (joined >= 0 && runs_[joined].begin != runs_[joined].end) {
    // A Tag that already names parts: the tail merges into that group, in a fresh run at the
    // end of the members.
    const Run other = runs_[joined];
    const std::size_t begin = members_.size();
    members_.resize(begin + static_cast<std::size_t>(cut.end - middle + other.end - other.begin));
    std::merge(members_.begin() + middle, members_.begin() + cut.end,
               members_.begin() + other.begin, members_.begin() + other.end,
               members_.begin() + static_cast<std::ptrdiff_t>(begin));
    runs_[joined] = {static_cast<int>(begin), static_cast<int>(members_.size()), to};
    Relabel(middle, cut.end, joined);
    runs_[run].end = middle;
    // A chain of merges would leave ever more dead space behind: packed again once it
    // outgrows the parts, so memory stays within a few times the board.
    if (members_.size() > 3 * run_of_part_.size()) Pack();
    return;
  }

  if (middle == cut.begin) {
    runs_[run].tag = to;
    run_of_tag_.Set(cut.tag, -1);
    run_of_tag_.Set(to, run);
    return;
  }
  const int fresh = static_cast<int>(runs_.size());
  if (cut.end - middle <= middle - cut.begin) {
    runs_.push_back({middle, cut.end, to});
    runs_[run].end = middle;
    Relabel(middle, cut.end, fresh);
    run_of_tag_.Set(to, fresh);
  } else {
    runs_.push_back({cut.begin, middle, cut.tag});
    runs_[run] = {middle, cut.end, to};
    Relabel(cut.begin, middle, fresh);
    run_of_tag_.Set(cut.tag, fresh);
    run_of_tag_.Set(to, run);
  }
}

}  // namespace squirmaloo
