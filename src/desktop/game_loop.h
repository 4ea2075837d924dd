// The game on SDL: opens the window, then runs timers and key releases, one handler at a time,
// drawing the state each handler leaves; or watches a recorded game there. Called by main.
#pragma once

#include <functional>
#include <string>

#include "desktop/settings/settings_file.h"
#include "document/replay_document.h"
#include "playfield/playfield.h"

namespace squirmaloo {

// Returns the exit status: 0 when the game ended or the window was closed, 1 when no window
// could be opened or `record_path` cannot be written, at the start or at the end. A
// `record_path` records the game there (--record). `box_shown`, if given, is told the text of
// each box as it opens (for tests, which cannot read the drawn text back). `settings` are the
// player's, kept as they change; by default none are kept.
using BoxShown = std::function<void(const std::string& text)>;
int RunGame(Playfield field, const std::string& record_path = {}, BoxShown box_shown = {},
            SettingsStore settings = SettingsStore());

// Watches the recorded game `document` in the window, as RunGame plays one: 0 when the watch was
// left or the window closed, 1 when no window could be opened. `box_shown` is told the verdict.
int RunWatch(const ReplayDocument& document, BoxShown box_shown = {}, SettingsStore settings = SettingsStore());

}  // namespace squirmaloo
