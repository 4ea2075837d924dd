// The game in the page: the one owner of the playfield, the platform, the timers' schedule, the
// pause and the record. The page's JavaScript calls it for every event, with the browser's clock
// in milliseconds; it runs the same handlers through the same dispatch as the desktop game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/timer_scheduler.h"
#include "playfield/playfield.h"
#include "document/recorded_game.h"
#include "web/canvas_drawing.h"
#include "web/page_pause.h"
#include "web/page_platform.h"

namespace squirmaloo {

class PageGame {
 public:
  // A game from `start`: the start-up state, or a crafted one (the page's tests).
  PageGame(Playfield start, int css_width, int css_height, double device_pixel_ratio, std::uint64_t now);

  // A key release (Windows key codes, as the page's keyCode gives them; shift 1, ctrl 2, alt 4).
  void KeyUp(std::int16_t key_code, std::int16_t shift, std::uint64_t now);
  // Runs the timer due at `now`, if one is; returns when the next one is due, if any.
  std::optional<std::uint64_t> RunDue(std::uint64_t now);
  void Resize(int css_width, int css_height, double device_pixel_ratio);
  void SetHidden(bool hidden, std::uint64_t now);
  // The player dismissed the game-over box: the game has ended.
  void DismissBox();
  void Draw() const;

  // The game so far as a replay document, its end as `expect`.
  std::string RecordedDocument() const;

  bool paused() const { return pause_.paused(); }
  bool ended() const { return platform_.ended(); }
  bool box_open() const { return platform_.box_text().has_value(); }

 private:
  void PauseChanged(std::uint64_t now);

  Playfield field_;
  PagePlatform platform_;
  CanvasView view_;
  TimerScheduler scheduler_;
  PagePause pause_;
  RecordedGame record_;
  std::vector<const Timer*> timers_;
};

}  // namespace squirmaloo
