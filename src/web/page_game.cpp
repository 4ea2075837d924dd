/*
 * Runs one game for the page: events change the pause, the sound or the playfield, and Draw paints
 * the result. Keys that reach the game and timers that come due are run by its handlers and
 * written to the record, then the scheduler is synced with the field's timers. A change of pause
 * goes to the scheduler as well as the screen. Draw also keeps where the game-over box lies, and
 * BoxPointer tests presses and releases against that place.
 */
#include "web/page_game.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "form_events.h"
#include "look/compose_frame.h"
#include "playfield/layout.h"
#include "web/page_calls.h"
#include "web/page_measure.h"
#include "web/page_words.h"

namespace squirmaloo {

PageGame::PageGame(Playfield start, int css_width, int css_height, double device_pixel_ratio,
                   std::uint64_t now)
    : field_(std::move(start)), record_(BeginRecording(field_)) {
  // The pointers lead into this object's own field_, so they hold only while the PageGame stays
  // where it was built.
  for (const TimerBinding& binding : kTimers) timers_.push_back(&(field_.*binding.timer));
  Resize(css_width, css_height, device_pixel_ratio);
  scheduler_.Sync(timers_, now);
}

namespace {

// Each file's voice at full volume: four voices at once stay below clipping, as on the desktop.
constexpr double kVoiceGain = (128.0 / 4 - 3) / 128;

}  // namespace

PageGame::PageAction PageGame::KeyUp(std::int16_t key_code, std::int16_t shift, std::int16_t chord,
                                     std::uint64_t now) {
  if (ended()) return PageAction::kNone;
  // The chord picks the comfort, while the game and its record get the shift state of the release
  // itself.
  const PageComfort comfort = PageComfortOf(key_code, chord);
  if (pause_.help()) {
    // The help veil takes every key: the comforts still act, the help's keys put it away.
    if (comfort == PageComfort::kHelp || (comfort == PageComfort::kNone && PutsHelpAway(key_code))) {
      // P ends here too, so under the help it closes the veil and does not toggle the player's
      // pause.
      SetHelp(false, now);
      return PageAction::kHelpSeen;
    }
    // Alt+Return comes here: key 13 with chord 4 is fullscreen and leaves the help up, while 13
    // alone puts it away.
    return comfort != PageComfort::kNone ? Comforted(comfort) : PageAction::kNone;
  }
  // Pause keys, the comforts' keys and keys released while paused never reach the game.
  if (Pause::IsPauseKey(key_code)) {
    if (pause_.TogglePlayer()) PauseChanged(now);
    return PageAction::kNone;
  }
  if (comfort == PageComfort::kHelp) {
    SetHelp(true, now);
    return PageAction::kNone;
  }
  if (comfort != PageComfort::kNone) return Comforted(comfort);
  if (paused()) return PageAction::kNone;
  FireKeyUp(field_, key_code, shift);
  RecordKeyUp(record_, key_code, shift);
  platform_.HandlerDone();
  scheduler_.Sync(timers_, now);
  Draw();
  return PageAction::kNone;
}

PageGame::PageAction PageGame::Comforted(PageComfort comfort) {
  switch (comfort) {
    case PageComfort::kMute:
      sound_.muted = !sound_.muted;
      break;
    case PageComfort::kQuieter:
      // From 1 the volume stays at 1, so only mute silences the game; a volume key leaves mute as
      // it was.
      sound_.volume = std::max(sound_.volume - 1, 1);
      break;
    case PageComfort::kLouder:
      sound_.volume = std::min(sound_.volume + 1, kVolumeSteps);
      break;
    case PageComfort::kFullscreen:
      return PageAction::kFullscreen;
    case PageComfort::kHelp:
    case PageComfort::kNone:
      return PageAction::kNone;
  }
  SetSound(sound_.volume, sound_.muted);
  page_keep_sound_settings(sound_.volume, sound_.muted ? 1 : 0);
  sound_.notice = true;
  Draw();
  return PageAction::kSoundNotice;
}

void PageGame::SetSound(int volume, bool muted) {
  sound_.volume = std::clamp(volume, 1, kVolumeSteps);
  sound_.muted = muted;
  // At full volume the gain is 29/128, about 0.227, so four voices add up to 116/128.
  page_set_volume(muted ? 0 : kVoiceGain * sound_.volume / kVolumeSteps);
  Draw();
}

void PageGame::SoundNoticeOver() {
  sound_.notice = false;
  Draw();
}

std::optional<std::uint64_t> PageGame::RunDue(std::uint64_t now) {
  if (ended()) return std::nullopt;
  if (const auto due = scheduler_.Due(now)) {
    // Recorded before it runs, as the desktop game records it.
    RecordTimer(record_, *due);
    FireTimer(*due, field_, platform_);
    ++handlers_run_;
    platform_.HandlerDone();
    Draw();
    // When this timer ended the game, nothing is scheduled again and the empty result says no
    // timer is due.
    if (ended()) return std::nullopt;
    scheduler_.Fired(*due, now);
    scheduler_.Sync(timers_, now);
  }
  return scheduler_.NextDue();
}

void PageGame::Resize(int css_width, int css_height, double device_pixel_ratio) {
  view_.device_pixel_ratio = device_pixel_ratio > 0 ? device_pixel_ratio : 1;
  // Halves round away from zero: 801 CSS pixels at a ratio of 1.5 are 1201.5, so 1202 device
  // pixels.
  view_.width = static_cast<int>(std::lround(css_width * view_.device_pixel_ratio));
  view_.height = static_cast<int>(std::lround(css_height * view_.device_pixel_ratio));
  platform_.ClientResized(css_width, css_height);
  // The size is read back from the platform, so ClientResized has to come first.
  if (!ended()) RecordWindowSize(record_, {platform_.WindowWidth(), platform_.WindowHeight()});
  Draw();
}

void PageGame::SetHelp(bool shown, std::uint64_t now) {
  if (pause_.SetHelp(shown)) {
    PauseChanged(now);
  } else {
    // PauseChanged draws by itself; without it the veil may still have changed, so it is painted
    // here.
    Draw();
  }
}

void PageGame::SetHidden(bool hidden, std::uint64_t now) {
  if (pause_.SetOutOfSight(hidden)) PauseChanged(now);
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

void PageGame::BoxPointer(bool pressed, int x, int y) {
  if (!box_) return;
  if (pressed) {
    ok_click_.Press(*box_, x, y);
  } else if (ok_click_.Release(*box_, x, y)) {
    DismissBox();
  }
}

void PageGame::Draw() {
  // The order sets which veil wins: an ended game shows none, and help goes before pause.
  const Veil veil = ended() ? Veil::kNone : pause_.help() ? Veil::kHelp : paused() ? Veil::kPause : Veil::kNone;
  const FrameOverlays overlays{veil, sound_, platform_.box_text(), PageVeilWords()};
  const Frame frame = ComposeFrame(field_, view_.AsFrameView(), overlays, PageMeasure(view_.device_pixel_ratio));
  PaintFrame(frame, view_);
  box_ = frame.box ? std::optional(frame.box->layout) : std::nullopt;
}

std::string PageGame::RecordedDocument() const {
  // The qualified name reaches the free function, which this member of the same name would
  // otherwise hide.
  return squirmaloo::RecordedDocument(record_, field_, ended());
}

}  // namespace squirmaloo
