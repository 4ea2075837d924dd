#include "session/session.h"

#include <algorithm>
#include <utility>

#include <cmath>

#include "form_events.h"
#include "look/watch_bar.h"

namespace squirmaloo {

Session::Session(Playfield start, const ShownArea& area, const Comforts& comforts, std::uint64_t now,
                 const SteeringKeys& keys, Host host)
    : host_(host), field_(std::move(start)), comforts_(comforts), keys_(keys), record_(BeginRecording(field_)) {
  for (const TimerBinding& binding : kTimers) timers_.push_back(&(field_.*binding.timer));
  comforts_.volume = std::clamp(comforts_.volume, 1, kVolumeSteps);
  Resize(area);
  scheduler_.Sync(timers_, now);
  if (!comforts_.help_seen) SetHelp(true, now);
  // A page takes no focus at load: nothing runs unseen, and a game still begins as any other.
  if (host_ == Host::kPage && pause_.SetWaiting(true)) PauseChanged(now);
  requests_ = {};
  requests_.draw = true;
}

Session::Session(Watch watch, const ShownArea& area, const Comforts& comforts, std::uint64_t now, Host host)
    : Session(StartUp(), area, comforts, now, {}, host) {
  watch_.emplace(std::move(watch));
  // Under the first start's help the watch waits, as a game does.
  if (paused()) PauseChanged(now);
  requests_.draw = true;
}

void Session::KeyDown(std::int16_t key_code, std::int16_t shift) {
  held_[key_code] = Held{shift, 0};
  last_down_ = key_code;
  if (Quits(key_code, shift)) {
    Close();
  } else if (box_open() && DismissesBox(key_code)) {
    DismissBox();
  } else if (offers_play_again_ && PlaysAgain(key_code)) {
    // Pressed, as the box's keys: the press that dismissed the box is not one of these.
    requests_.play_again = true;
  }
}

void Session::Typed(char32_t character) {
  if (!last_down_) return;
  if (const auto held = held_.find(*last_down_); held != held_.end()) held->second.typed = character;
}

void Session::KeyUp(std::int16_t key_code, std::int16_t shift, std::uint64_t now) {
  // The key that asked for this fresh game does nothing more in it.
  if (const auto by = std::find(played_again_by_.begin(), played_again_by_.end(), key_code);
      by != played_again_by_.end()) {
    played_again_by_.erase(by);
    return;
  }
  Held held;
  bool seen_down = false;
  if (const auto found = held_.find(key_code); found != held_.end()) {
    held = found->second;
    seen_down = true;
    held_.erase(found);
    if (last_down_ == key_code) last_down_.reset();
  }
  const std::int16_t chord = shift | held.shift;
  if (watch_ && box_open()) {
    // The verdict's box gives way to a seek back into the game watched.
    const WatchKey key = WatchKeyOf(key_code, chord, held.typed, true);
    if (key == WatchKey::kStart || key == WatchKey::kBack) {
      watch_box_.reset();
      WatchKeyUp(key, now);
    }
    return;
  }
  // While the box is up nothing reaches the logic, and after it nothing does.
  if (ended() || box_open()) return;
  const Comfort comfort = ComfortOf(key_code, chord, held.typed);
  // The chosen keys reach the logic as the Left and Right it knows (a watch has none chosen).
  const std::int16_t steered = SteeredBy(keys_, key_code);
  if (pause_.help()) {
    // The help veil takes every key: the comforts still act, the help's keys put it away.
    if (comfort == Comfort::kHelp || (comfort == Comfort::kNone && PutsHelpAway(steered))) {
      Acted(now);
    } else if (comfort != Comfort::kNone) {
      Comforted(comfort, now);
    }
    return;
  }
  if (pause_.waiting()) {
    // A page waiting for its player goes on at any key pressed there (not the Tab that brought
    // the focus in, released after it), and the key does nothing more.
    if (seen_down) Acted(now);
    return;
  }
  if (watch_) {
    // Nothing the player presses reaches the watched game's logic.
    if (comfort != Comfort::kNone) {
      Comforted(comfort, now);
    } else {
      WatchKeyUp(WatchKeyOf(key_code, chord, held.typed, watch_->playing()), now);
    }
    return;
  }
  // Pause keys, the comforts' keys and keys released while paused never reach the game.
  if (IsPauseKey(key_code)) {
    if (pause_.TogglePlayer()) PauseChanged(now);
    return;
  }
  if (comfort != Comfort::kNone) {
    Comforted(comfort, now);
    return;
  }
  if (paused()) return;
  Steer(steered, shift, now);
}

void Session::Steer(std::int16_t key_code, std::int16_t shift, std::uint64_t now) {
  FireKeyUp(field_, key_code, shift);
  RecordKeyUp(record_, key_code, shift);
  HandlerRan(now);
}

void Session::PointerDown(int x, int y) {
  if (watch_ && !pause_.help() &&
      PlaceWatchBar(area_.width, area_.height, 15 / area_.twips_per_pixel, 0).reach.Contains(x, y)) {
    watch_box_.reset();
    dragging_ = true;
    SeekOnTheBar(x);
    return;
  }
  if (box_open() && box_layout_) ok_click_.Press(*box_layout_, x, y);
  PointerAtNow(x, y);
}

void Session::PointerMove(int x, int y) {
  if (dragging_) SeekOnTheBar(x);
  PointerAtNow(x, y);
}

void Session::PointerUp(int x, int y, std::uint64_t now) {
  if (dragging_) {
    dragging_ = false;
    return;
  }
  if (box_open()) {
    if (box_layout_ && ok_click_.Release(*box_layout_, x, y)) DismissBox();
    PointerAtNow(x, y);
    return;
  }
  PointerAtNow(x, y);
  if (host_ == Host::kPage) ReleasedOverVeil(now);
}

void Session::Tap(int x, int y, std::uint64_t now) {
  if (dragging_ || box_open()) {
    PointerUp(x, y, now);
    return;
  }
  if (ReleasedOverVeil(now) || ended()) return;
  // A watch takes a tap as Space: pause and go on.
  if (watch_) {
    WatchKeyUp(WatchKey::kPause, now);
    return;
  }
  // The halves as the player sees them: the pixel's centre left of the middle is Left.
  Steer(2 * x + 1 < area_.width ? kKeyLeft : kKeyRight, 0, now);
}

void Session::Swipe(int from_x, int to_x, int y, std::uint64_t now) {
  // A watch seeks by a swipe as by the arrows; anything else takes it as a tap where it ended.
  if (watch_ && !dragging_ && !pause_.help() && !pause_.waiting()) {
    const bool back = to_x < from_x;
    // Under the verdict only a swipe back does anything: back into the game, as Left does.
    if (box_open() && !back) return;
    watch_box_.reset();
    WatchKeyUp(back ? WatchKey::kBack : WatchKey::kOn, now);
    return;
  }
  Tap(to_x, y, now);
}

// What a click or a tap does over a veil, the only thing it does there: play again after the
// game, put the help away, end a page's wait, resume a player's pause. Returns whether it acted.
bool Session::ReleasedOverVeil(std::uint64_t now) {
  if (offers_play_again_) {
    requests_.play_again = true;
    return true;
  }
  if (ended() || box_open()) return true;
  if (pause_.help() || pause_.waiting()) {
    Acted(now);
    return true;
  }
  if (pause_.by_player()) {
    if (pause_.TogglePlayer()) PauseChanged(now);
    return true;
  }
  return false;
}

void Session::Focus(bool by_keyboard) {
  focused_by_keyboard_ = by_keyboard;
  requests_.draw = true;
}

void Session::Blur(std::uint64_t now) {
  focused_by_keyboard_ = false;
  requests_.draw = true;
  if (ended() || box_open()) return;
  if (pause_.SetWaiting(true)) PauseChanged(now);
}

void Session::PlayOrPause(std::uint64_t now) {
  if (ended() || box_open()) return;
  if (watch_ && !paused()) {
    WatchKeyUp(WatchKey::kPause, now);
  } else if (!ReleasedOverVeil(now) && pause_.TogglePlayer()) {
    PauseChanged(now);
  }
}

void Session::Use(Comfort comfort, std::uint64_t now) {
  if (ended() || box_open()) return;
  if (comfort == Comfort::kHelp && pause_.help()) {
    Acted(now);
  } else {
    Comforted(comfort, now);
  }
}

void Session::AskToPlayAgain() {
  if (offers_play_again_) requests_.play_again = true;
}

void Session::TakeComforts(const Comforts& comforts) {
  comforts_ = comforts;
  comforts_.volume = std::clamp(comforts_.volume, 1, kVolumeSteps);
  requests_.draw = true;
}

std::unique_ptr<Session> Session::PlayAgain(std::uint64_t now) const {
  auto fresh = std::make_unique<Session>(StartUp(), area_, comforts_, now, keys_, host_);
  fresh->focused_by_keyboard_ = focused_by_keyboard_;
  for (const auto& [key_code, held] : held_) fresh->played_again_by_.push_back(key_code);
  fresh->Acted(now);
  fresh->requests_.draw = true;
  return fresh;
}

// OK is drawn again when the pointer changes its face.
void Session::PointerAtNow(int x, int y) {
  pointer_ = PointerAt{x, y};
  if (box_open() && box_layout_ && OkFaceOf(*box_layout_, pointer_, ok_click_.pressed()) != ok_face_drawn_) {
    requests_.draw = true;
  }
}

void Session::SeekOnTheBar(int x) {
  const double share = WatchBarShareAt(x, area_.width);
  watch_->SeekToEvent(static_cast<std::size_t>(std::lround(share * static_cast<double>(watch_->event_count()))));
  WatchMoved();
}

void Session::WatchKeyUp(WatchKey key, std::uint64_t now) {
  switch (key) {
    case WatchKey::kPause:
      watch_->TogglePause(now);
      break;
    case WatchKey::kStep:
      watch_->Step();
      break;
    case WatchKey::kSlower:
    case WatchKey::kFaster:
      if (key == WatchKey::kSlower ? watch_->Slower(now) : watch_->Faster(now)) {
        speed_notice_until_ = now + kNoticeMilliseconds;
      }
      break;
    case WatchKey::kStart:
      watch_->SeekToEvent(0);
      break;
    case WatchKey::kEnd:
      watch_->SeekToEvent(watch_->event_count());
      break;
    case WatchKey::kBack:
    case WatchKey::kOn:
      watch_->SeekBy(key == WatchKey::kBack ? -static_cast<std::int64_t>(Watch::kSeekStep)
                                            : static_cast<std::int64_t>(Watch::kSeekStep));
      break;
    case WatchKey::kLeave:
      Close();
      return;
    case WatchKey::kNone:
      return;
  }
  WatchMoved();
}

// What the watch did is heard and drawn; at its end the verdict opens, the game's own box first.
void Session::WatchMoved() {
  for (const std::string& sound : watch_->TakeSounds()) platform_.PlaySound(sound);
  requests_.draw = true;
  if (!watch_->at_end() || watch_box_) return;
  std::string text;
  for (const std::string& message : watch_->messages()) text += message + "\n\n";
  watch_box_ = text + watch_->Verdict();
  requests_.box_opened = true;
}

void Session::Resize(const ShownArea& area) {
  area_ = area;
  requests_.draw = true;
  if (area.plain) {
    kept_size_ = SizeAt96Dpi{static_cast<int>(std::lround(area.width_twips / 15)),
                             static_cast<int>(std::lround(area.height_twips / 15))};
  }
  // Once the game is over its own idea of the window's size is over too: the picture follows.
  // A watched game's is the recorded one's.
  if (watch_ || ended() || box_open()) return;
  platform_.ClientResized(area.width_twips, area.height_twips);
  RecordWindowSize(record_, {platform_.WindowWidth(), platform_.WindowHeight()});
}

void Session::SetOutOfSight(bool out_of_sight, std::uint64_t now) {
  bool changed = pause_.SetOutOfSight(out_of_sight);
  // Shown again, a page waits for its player: it may have been away for long.
  if (out_of_sight && host_ == Host::kPage && !ended() && !box_open()) changed |= pause_.SetWaiting(true);
  if (changed) PauseChanged(now);
}

void Session::Close() { requests_.quit = true; }

bool Session::RunDue(std::uint64_t now) {
  if (notice_until_ && now >= *notice_until_) {
    notice_until_.reset();
    requests_.draw = true;
  }
  if (speed_notice_until_ && now >= *speed_notice_until_) {
    speed_notice_until_.reset();
    requests_.draw = true;
  }
  if (watch_) {
    if (box_open()) return false;
    const std::size_t before = watch_->events_run();
    watch_->Advance(now);
    const bool ran = watch_->events_run() != before;
    if (ran || watch_->at_end()) WatchMoved();
    return ran;
  }
  if (ended() || box_open()) return false;
  const auto due = scheduler_.Due(now);
  if (!due) return false;
  // Recorded before it runs: the box opens inside it, and the record is then whole.
  RecordTimer(record_, *due);
  FireTimer(*due, field_, platform_);
  ++handlers_run_;
  if (!ended() && !box_open()) scheduler_.Fired(*due, now);
  HandlerRan(now);
  return true;
}

void Session::HandlerRan(std::uint64_t now) {
  requests_.draw = true;
  if (box_open()) {
    requests_.box_opened = true;
    // No clock runs under the box: a volume's notice would stay on for good.
    notice_until_.reset();
    return;
  }
  // A game that ends without its box (a crafted state) is over all the same.
  if (ended()) {
    EndedForGood();
    return;
  }
  scheduler_.Sync(timers_, now);
}

std::optional<std::uint64_t> Session::NextWake() const {
  std::optional<std::uint64_t> next;
  if (watch_) {
    if (!box_open()) next = watch_->NextWake();
  } else if (!ended() && !box_open()) {
    next = scheduler_.NextDue();
  }
  for (const auto& notice : {notice_until_, speed_notice_until_}) {
    if (notice && (!next || *notice < *next)) next = notice;
  }
  return next;
}

Frame Session::Compose(const FrameView& view, const VeilWords& words, const FrameMeasure& measure) {
  std::optional<WatchProgress> progress;
  if (watch_) {
    const double count = static_cast<double>(watch_->event_count());
    progress = WatchProgress{count == 0 ? 1 : static_cast<double>(watch_->events_run()) / count,
                             speed_notice_until_ ? SpeedText(watch_->speed()) : std::string()};
  }
  Frame frame = ComposeFrame(field(), view,
                             {veil(), sound_mark(), box_text(), words, progress, pointer_, ok_click_.pressed()}, measure);
  BoxDrawnAt(frame.box ? std::optional<BoxLayout>(frame.box->layout) : std::nullopt);
  if (frame.box) ok_face_drawn_ = OkFaceOf(frame.box->layout, pointer_, ok_click_.pressed());
  return frame;
}

Veil Session::veil() const {
  if (offers_play_again_) return Veil::kPlayAgain;
  if (ended() || box_open()) return Veil::kNone;
  // The help says how to play, and how to go on, whether or not a page has its player yet.
  if (pause_.help()) return Veil::kHelp;
  if (pause_.waiting()) return focused_by_keyboard_ ? Veil::kKeyToPlay : Veil::kClickToPlay;
  return paused() ? Veil::kPause : Veil::kNone;
}

void Session::Comforted(Comfort comfort, std::uint64_t now) {
  switch (comfort) {
    case Comfort::kMute:
      comforts_.muted = !comforts_.muted;
      break;
    case Comfort::kQuieter:
      comforts_.volume = std::max(comforts_.volume - 1, 1);
      break;
    case Comfort::kLouder:
      comforts_.volume = std::min(comforts_.volume + 1, kVolumeSteps);
      break;
    case Comfort::kFullscreen:
      // Either way the logic learns of the new size as of any other.
      requests_.toggle_fullscreen = true;
      return;
    case Comfort::kHelp:
      SetHelp(true, now);
      return;
    case Comfort::kNone:
      return;
  }
  requests_.keep_comforts = true;
  requests_.draw = true;
  notice_until_ = now + kNoticeMilliseconds;
}

// The player acted on a veil: the help goes, and a page's wait ends.
void Session::Acted(std::uint64_t now) {
  if (pause_.help()) SetHelp(false, now);
  if (pause_.SetWaiting(false)) PauseChanged(now);
  requests_.draw = true;
}

// Up, the help veil pauses the game as P does; put away, it has been seen for good.
void Session::SetHelp(bool shown, std::uint64_t now) {
  if (!shown && !comforts_.help_seen && !watch_) {
    comforts_.help_seen = true;
    requests_.keep_comforts = true;
  }
  requests_.draw = true;
  if (pause_.SetHelp(shown)) PauseChanged(now);
}

void Session::PauseChanged(std::uint64_t now) {
  if (paused()) {
    scheduler_.Pause(now);
  } else {
    scheduler_.Resume(now);
  }
  // A watch waits under the help and out of sight as a game does, and goes on as it was.
  if (watch_ && paused() && watch_->playing()) {
    watch_->TogglePause(now);
    watch_held_ = true;
  } else if (watch_ && !paused() && watch_held_) {
    watch_->TogglePause(now);
    watch_held_ = false;
  }
  requests_.draw = true;
}

void Session::DismissBox() {
  platform_.CloseBox();
  watch_box_.reset();
  requests_.draw = true;
  EndedForGood();
}

// A window closes after its game; a page cannot, and offers a fresh game instead.
void Session::EndedForGood() {
  if (host_ == Host::kPage && !watch_) {
    offers_play_again_ = true;
  } else {
    requests_.quit = true;
  }
}

}  // namespace squirmaloo
