/*
 * Keeps one slot per timer with its due time, measured against a time the caller passes in. Sync
 * copies the timers' settings into the slots, Due picks the one to run, and Fired moves that
 * slot's due time on, so Sync must come first.
 */
#include "platform/timer_scheduler.h"

#include <algorithm>

namespace squirmaloo {

void TimerScheduler::Sync(const std::vector<const Timer*>& timers, std::uint64_t now) {
  now = Clock(now);
  slots_.resize(timers.size());
  for (std::size_t i = 0; i < timers.size(); ++i) {
    Slot& slot = slots_[i];
    const Timer& timer = *timers[i];
    slot.interval = std::max<std::uint64_t>(kMinInterval, static_cast<std::uint64_t>(
                                                              std::max(timer.Interval, 0)));
    // Only a switch from off to on sets a due time; a new interval on a running timer first counts
    // when it next fires.
    if (timer.Enabled && !slot.enabled) slot.due = now + slot.interval;
    slot.enabled = timer.Enabled;
  }
}

std::optional<std::size_t> TimerScheduler::Due(std::uint64_t now) const {
  std::optional<std::size_t> best;
  if (paused()) return best;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Slot& slot = slots_[i];
    if (!slot.enabled || slot.due > now) continue;
    if (!best || slot.due < slots_[*best].due) best = i;
  }
  return best;
}

void TimerScheduler::Fired(std::size_t index, std::uint64_t now) {
  now = Clock(now);
  // With due 100 and interval 50, a return at 120 gives 150, but one at 400 gives 400, due at
  // once.
  Slot& slot = slots_[index];
  // Missed beats are dropped: at most one event is ever pending.
  slot.due = std::max(slot.due + slot.interval, now);
}

std::optional<std::uint64_t> TimerScheduler::NextDue() const {
  std::optional<std::uint64_t> next;
  if (paused()) return next;
  for (const Slot& slot : slots_) {
    if (slot.enabled && (!next || slot.due < *next)) next = slot.due;
  }
  return next;
}

std::optional<std::uint64_t> TimerScheduler::DueOf(std::size_t index) const {
  if (paused() || index >= slots_.size() || !slots_[index].enabled) return std::nullopt;
  return slots_[index].due;
}

void TimerScheduler::Pause(std::uint64_t now) {
  if (!paused()) paused_since_ = now;
}

void TimerScheduler::Resume(std::uint64_t now) {
  if (!paused()) return;
  // The min keeps this unsigned difference at 0 when now lies before the pause.
  const std::uint64_t paused_for = now - std::min(now, *paused_since_);
  for (Slot& slot : slots_) slot.due += paused_for;
  paused_since_.reset();
}

}  // namespace squirmaloo
