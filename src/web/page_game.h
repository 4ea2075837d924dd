// The game in the page: the one owner of the playfield, the platform, the timers' schedule, the
// pause and the record. The page's JavaScript calls it for every event, with the browser's clock
// in milliseconds; it runs the same handlers through the same dispatch as the desktop game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pause/pause.h"
#include "platform/timer_scheduler.h"
#include "playfield/playfield.h"
#include "look/box_layout.h"
#include "document/recorded_game.h"
#include "web/canvas_drawing.h"
#include "web/page_comfort.h"
#include "web/page_platform.h"

namespace squirmaloo {

class PageGame {
 public:
  // A game from `start`: the start-up state, or a crafted one (the page's tests).
  PageGame(Playfield start, int css_width, int css_height, double device_pixel_ratio, std::uint64_t now);

  // What a key release asks of the page itself.
  enum class PageAction { kNone, kFullscreen, kSoundNotice, kHelpSeen };

  // A key release (Windows key codes, as the page's keyCode gives them; shift 1, ctrl 2, alt 4).
  // `chord` is `shift` with the modifiers held when the key went down: a ? or Alt+Return whose
  // modifier is let go first still counts.
  PageAction KeyUp(std::int16_t key_code, std::int16_t shift, std::int16_t chord, std::uint64_t now);
  // The volume (1 to kVolumeSteps) and mute the page kept from the last visit.
  void SetSound(int volume, bool muted);
  // The moment after a change of the sound is over: its notice goes.
  void SoundNoticeOver();
  // Runs the timer due at `now`, if one is; returns when the next one is due, if any.
  std::optional<std::uint64_t> RunDue(std::uint64_t now);
  void Resize(int css_width, int css_height, double device_pixel_ratio);
  void SetHidden(bool hidden, std::uint64_t now);
  // The help veil up (pausing the game as P does) or put away.
  void SetHelp(bool shown, std::uint64_t now);
  bool help() const { return pause_.help(); }
  // The game-over box's keys (Return, Enter, Space, Escape) when pressed; the game has ended.
  void DismissBox();
  // The pointer's primary button pressed or released at x, y (device pixels): a press and a
  // release on OK dismiss the box.
  void BoxPointer(bool pressed, int x, int y);
  void Draw();

  // The game so far as a replay document, its end as `expect`.
  std::string RecordedDocument() const;

  bool paused() const { return pause_.paused(); }
  bool ended() const { return platform_.ended(); }
  bool box_open() const { return platform_.box_text().has_value(); }
  std::uint64_t handlers_run() const { return handlers_run_; }

 private:
  void PauseChanged(std::uint64_t now);
  PageAction Comforted(PageComfort comfort);

  Playfield field_;
  PagePlatform platform_;
  CanvasView view_;
  TimerScheduler scheduler_;
  Pause pause_;
  RecordedGame record_;
  std::vector<const Timer*> timers_;
  std::optional<BoxLayout> box_;  // where the box was last drawn
  OkClick ok_click_;
  SoundMark sound_;
  std::uint64_t handlers_run_ = 0;
};

}  // namespace squirmaloo
