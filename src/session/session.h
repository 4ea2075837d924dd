// One game as a player meets it, below every front end: the playfield and its timers' schedule,
// pausing, the help veil and the first start, volume and mute with their notice, the game-over
// box, a fullscreen request and the record of the events that reached the logic; on a page, the
// wait for its player, taps as key releases and the offer of a fresh game. A front end hands it
// plain values (a key went down or up, a character typed, a click or a tap, a new size, out of
// sight, the focus come or gone, the time now in milliseconds) and takes plain values back: when
// to wake it, the sounds to play, what it asks for and what to draw. No platform header; the
// window, the page and the tests drive the same rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/recorded_game.h"
#include "look/box_layout.h"
#include "look/compose_frame.h"
#include "look/frame.h"
#include "look/sound_mark.h"
#include "look/veils.h"
#include "session/pause.h"
#include "platform/timer_scheduler.h"
#include "playfield/playfield.h"
#include "session/key_table.h"
#include "session/session_platform.h"
#include "session/steering_keys.h"
#include "session/watch.h"

namespace squirmaloo {

// What the player keeps between runs and the session changes.
struct Comforts {
  int volume = kVolumeSteps;  // 1 to kVolumeSteps
  bool muted = false;
  bool help_seen = true;
  bool operator==(const Comforts&) const = default;
};

// The shown area: its size in device pixels, how many twips a pixel is, and the client area's
// size in twips as the logic is to see it (a page's CSS pixels are 15 twips whatever its zoom).
struct ShownArea {
  int width = 0;
  int height = 0;
  double twips_per_pixel = 15;
  double width_twips = 0;
  double height_twips = 0;
  bool plain = true;  // neither fullscreen nor maximised
};

// A client area's size in pixels at 96 dpi, so it keeps its size on the screen whatever the
// screen's scale.
struct SizeAt96Dpi {
  int width = 0;
  int height = 0;
  bool operator==(const SizeAt96Dpi&) const = default;
};

// Where the session is played: a window of the game's own, or a page, a guest on other sites and
// on phones. A page waits for its player's click, tap or key before anything runs, and again
// whenever its focus is lost or it was out of sight; a tap steers; after the box it offers a
// fresh game, since a page cannot close.
enum class Host { kWindow, kPage };

// What the front end is asked to do, gathered since it last asked.
struct SessionRequests {
  bool draw = false;               // the picture changed
  bool toggle_fullscreen = false;  // F11 or Alt+Return
  bool keep_comforts = false;      // volume, mute or the help seen changed
  bool box_opened = false;         // the game is over: its record is whole now
  bool quit = false;               // the box was dismissed, or closing was asked for
  bool play_again = false;         // on a page: a fresh game (PlayAgain) in this one's place
};

class Session {
 public:
  // How long the volume shows after a change, in milliseconds.
  static constexpr std::uint64_t kNoticeMilliseconds = 1500;

  // A game from `start` (the start-up state, or a test's crafted one) in `area`. Without the
  // help seen it opens with the help up: the game, timers and all, starts when it is put away.
  // `keys` turn the worms: the logic gets their releases as those of Left and Right. On a page
  // it waits for its player as well, its timers not started.
  Session(Playfield start, const ShownArea& area, const Comforts& comforts, std::uint64_t now,
          const SteeringKeys& keys = {}, Host host = Host::kWindow);
  // A recorded game watched instead: nothing the player presses reaches its logic, the watch's
  // keys steer the watch, the comforts act as in play, no record is kept and the help, put away,
  // is not kept as seen. At its end the box gives the verdict.
  Session(Watch watch, const ShownArea& area, const Comforts& comforts, std::uint64_t now,
          Host host = Host::kWindow);
  // The timers' schedule reads the session's own playfield: it stays where it was made.
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // A key went down (not a repeat) with the shift state then: the box's keys count here, so a
  // release left over from the game dismisses nothing.
  void KeyDown(std::int16_t key_code, std::int16_t shift);
  // The character the key last pressed typed, for the keys known by what they type (?).
  void Typed(char32_t character);
  // A key was released: the comforts and the pause keys act, the rest reach the logic unless
  // paused or under a veil.
  void KeyUp(std::int16_t key_code, std::int16_t shift, std::uint64_t now);
  // The pointer's primary button (or a touch) pressed or released at x, y (device pixels), or
  // the pointer moved there: a press and a release on OK dismiss the box, and OK looks as the
  // pointer leaves it (over it, pressed on it). On a page a release elsewhere acts on the veil
  // as a tap does, and after the game plays again.
  void PointerDown(int x, int y);
  void PointerMove(int x, int y);
  void PointerUp(int x, int y, std::uint64_t now);
  // A touch let go at x, y (device pixels): on the left half of the shown area a release of Left,
  // on the right half one of Right, reaching the logic and the record as the key would. Over a
  // veil it only acts on the veil: it puts the help away, ends a page's wait, resumes a pause.
  void Tap(int x, int y, std::uint64_t now);
  // A touch that moved from `from_x` to `to_x` (device pixels) before it let go, sideways.
  void Swipe(int from_x, int to_x, int y, std::uint64_t now);
  // A page's focus came, by the keyboard or by a pointer, or went: until its player acts it
  // waits, and it waits again once its focus is gone.
  void Focus(bool by_keyboard);
  void Blur(std::uint64_t now);
  // A page's buttons: play or pause (the veils' act when paused, P's pause when playing), and a
  // comfort as its key gives it (the help's button puts the help away as well).
  void PlayOrPause(std::uint64_t now);
  void Use(Comfort comfort, std::uint64_t now);
  // The Play again button, which acts once the game is over and its box dismissed.
  void AskToPlayAgain();
  // The comforts another tab or window kept: taken as they are (the volume clamped), not kept
  // again.
  void TakeComforts(const Comforts& comforts);
  // A fresh game from the start in this one's area, with its comforts, and begun at once: the
  // player asked for it. This one, its record whole, stays as it ended.
  std::unique_ptr<Session> PlayAgain(std::uint64_t now) const;
  void Resize(const ShownArea& area);
  // Minimised, or a hidden page: paused while so.
  void SetOutOfSight(bool out_of_sight, std::uint64_t now);
  // The window closed or the program told to end: the game ends in every phase.
  void Close();

  // Runs the one timer due at `now`, if any, and takes a notice away whose time is up. Returns
  // whether a handler ran; the front end looks at its input before the next.
  bool RunDue(std::uint64_t now);
  // When the session next has something to do, if ever without input.
  std::optional<std::uint64_t> NextWake() const;

  SessionRequests TakeRequests() { return std::exchange(requests_, {}); }
  std::vector<std::string> TakeSounds() { return platform_.TakeSounds(); }

  // What a frame shows over the playfield.
  Veil veil() const;
  SoundMark sound_mark() const { return {comforts_.volume, comforts_.muted, notice_until_.has_value()}; }
  const std::optional<std::string>& box_text() const { return watch_ ? watch_box_ : platform_.box_text(); }
  // The frame to paint now, in the front end's view, words and measure; where it puts the box is
  // what a click on OK is checked against.
  Frame Compose(const FrameView& view, const VeilWords& words, const FrameMeasure& measure);
  // Where the box was last drawn, for a front end that draws it by other means.
  void BoxDrawnAt(const std::optional<BoxLayout>& layout) { box_layout_ = layout; }

  const Playfield& field() const { return watch_ ? watch_->field() : field_; }
  // The watched game, when one is.
  const Watch* watch() const { return watch_ ? &*watch_ : nullptr; }
  // The watch's speed was changed a moment ago.
  bool speed_notice() const { return speed_notice_until_.has_value(); }
  const ShownArea& area() const { return area_; }
  // The size to keep for the next start: the last one the area had while plain, up to the end,
  // resizes under the box included; none while it was never plain.
  const std::optional<SizeAt96Dpi>& kept_size() const { return kept_size_; }
  const Comforts& comforts() const { return comforts_; }
  const SteeringKeys& keys() const { return keys_; }
  const RecordedGame& record() const { return record_; }
  bool paused() const { return pause_.paused(); }
  bool help() const { return pause_.help(); }
  bool waiting() const { return pause_.waiting(); }
  bool offers_play_again() const { return offers_play_again_; }
  bool ended() const { return platform_.ended(); }
  bool box_open() const { return box_text().has_value(); }
  std::uint64_t handlers_run() const { return handlers_run_; }

 private:
  void Comforted(Comfort comfort, std::uint64_t now);
  void SetHelp(bool shown, std::uint64_t now);
  void Acted(std::uint64_t now);
  bool ReleasedOverVeil(std::uint64_t now);
  void Steer(std::int16_t key_code, std::int16_t shift, std::uint64_t now);
  void PauseChanged(std::uint64_t now);
  void HandlerRan(std::uint64_t now);
  void DismissBox();
  void EndedForGood();
  void WatchKeyUp(WatchKey key, std::uint64_t now);
  void WatchMoved();
  void SeekOnTheBar(int x);
  void PointerAtNow(int x, int y);

  Host host_;
  Playfield field_;
  SessionPlatform platform_;
  TimerScheduler scheduler_;
  std::vector<const Timer*> timers_;
  Pause pause_;
  Comforts comforts_;
  SteeringKeys keys_;
  ShownArea area_;
  std::optional<SizeAt96Dpi> kept_size_;
  RecordedGame record_;
  std::optional<std::uint64_t> notice_until_;  // when the volume's notice goes
  std::optional<Watch> watch_;
  std::optional<std::string> watch_box_;  // the verdict, once the watch is at its end
  std::optional<std::uint64_t> speed_notice_until_;
  bool watch_held_ = false;  // the watch paused by a pause of the session's own
  bool dragging_ = false;    // the pointer pressed on the watch's progress bar
  bool focused_by_keyboard_ = false;
  bool offers_play_again_ = false;
  std::optional<BoxLayout> box_layout_;
  OkClick ok_click_;
  std::optional<PointerAt> pointer_;  // where the pointer last was over the shown area
  OkFace ok_face_drawn_ = OkFace::kPlain;
  struct Held {
    std::int16_t shift = 0;  // as the key went down
    char32_t typed = 0;
  };
  std::map<std::int16_t, Held> held_;  // the keys down, by key code
  std::vector<std::int16_t> played_again_by_;  // held as this game began: their releases do nothing
  std::optional<std::int16_t> last_down_;
  SessionRequests requests_;
  std::uint64_t handlers_run_ = 0;
};

}  // namespace squirmaloo
