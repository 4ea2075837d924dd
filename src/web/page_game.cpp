#include "web/page_game.h"

#include <cmath>
#include <utility>

#include "form_events.h"
#include "playfield/layout.h"

namespace squirmaloo {

PageGame::PageGame(Playfield start, int css_width, int css_height, double device_pixel_ratio,
                   std::uint64_t now)
    : field_(std::move(start)), record_(BeginRecording(field_)) {
  for (const TimerBinding& binding : kTimers) timers_.push_back(&(field_.*binding.timer));
  Resize(css_width, css_height, device_pixel_ratio);
  scheduler_.Sync(timers_, now);
}

void PageGame::KeyUp(std::int16_t key_code, std::int16_t shift, std::uint64_t now) {
  if (ended()) return;
  // Pause keys and keys released while paused never reach the game.
  if (PagePause::IsPauseKey(key_code)) {
    if (pause_.TogglePlayer()) PauseChanged(now);
    return;
  }
  if (paused()) return;
  FireKeyUp(field_, key_code, shift);
  RecordKeyUp(record_, key_code, shift);
  platform_.HandlerDone();
  scheduler_.Sync(timers_, now);
  Draw();
}

std::optional<std::uint64_t> PageGame::RunDue(std::uint64_t now) {
  if (ended()) return std::nullopt;
  if (const auto due = scheduler_.Due(now)) {
    // Recorded before it runs, as the desktop game records it.
    RecordTimer(record_, *due);
    FireTimer(*due, field_, platform_);
    platform_.HandlerDone();
    Draw();
    if (ended()) return std::nullopt;
    scheduler_.Fired(*due, now);
    scheduler_.Sync(timers_, now);
  }
  return scheduler_.NextDue();
}

void PageGame::Resize(int css_width, int css_height, double device_pixel_ratio) {
  view_.device_pixel_ratio = device_pixel_ratio > 0 ? device_pixel_ratio : 1;
  view_.width = static_cast<int>(std::lround(css_width * view_.device_pixel_ratio));
  view_.height = static_cast<int>(std::lround(css_height * view_.device_pixel_ratio));
  platform_.ClientResized(css_width, css_height);
  if (!ended()) RecordWindowSize(record_, {platform_.WindowWidth(), platform_.WindowHeight()});
  Draw();
}

void PageGame::SetHidden(bool hidden, std::uint64_t now) {
  if (pause_.SetHidden(hidden)) PauseChanged(now);
}

void PageGame::PauseChanged(std::uint64_t now) {
  if (paused()) {
    scheduler_.Pause(now);
  } else {
    scheduler_.Resume(now);
  }
  Draw();
}

void PageGame::DismissBox() {
  platform_.DismissBox();
  Draw();
}

void PageGame::Draw() const {
  DrawFrame(field_, view_, paused() && !ended(), platform_.box_text());
}

std::string PageGame::RecordedDocument() const {
  return squirmaloo::RecordedDocument(record_, field_, ended());
}

}  // namespace squirmaloo
