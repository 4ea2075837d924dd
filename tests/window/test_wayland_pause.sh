# Pause on Wayland, where frames reach the compositor by the game's own path: releasing P shows
# the veil and stops the game (its record holds no tick across two resizes a second apart,
# fullscreen and back by F11, which the veil lets through), a key released meanwhile does
# nothing, and P again plays on.
source "$(dirname "$0")/weston.sh"
source "$(dirname "$0")/record_lib.sh"
start_weston
GAME_STDIN="$WINDOW_TESTS/pause_start.json" open_on_wayland "$SCENE" --record "$RECORD"
# The veil hides the background colour by which the client area is found: keep it from now.
client_shot "$WORK/play.png"
AREA="${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}"
area_shot() {
  wshot "$WORK/screen.png"
  convert "$WORK/screen.png" -crop "$AREA" +repage "$1"
}

xdotool keydown p keyup p
paused() { area_shot "$WORK/paused.png"; veiled "$WORK/paused.png"; }
wait_until 10 paused || fail "no pause shown after releasing P"
xdotool keydown Right keyup Right
still_across_resizes "$RECORD" "xdotool key F11" "xdotool key F11" || fail "the game ticked while paused"
# Back at its size and place, drawn again after the Right: the same picture.
back() { area_shot "$WORK/later.png"; same_as "$WORK/paused.png" "$WORK/later.png"; }
wait_until 10 back || fail "the window changed while paused ($(differing "$WORK/paused.png" "$WORK/later.png") pixels)"

xdotool keydown p keyup p
playing() { client_shot "$WORK/play.png" && [ "$(pixel "$WORK/play.png" 5 5)" = "$BACKGROUND" ]; }
wait_until 10 playing || fail "still shown paused after releasing P again"
# A release of A (a key the game takes in and ignores) once it plays again is recorded, and
# the Right released while paused, before it, nowhere.
xdotool key a
marked() { [ "$(recorded_count "$RECORD" "keyup 65 0")" = 1 ]; }
wait_until 10 marked || fail "the release of A after resuming is not recorded"
played=$(recorded_count "$RECORD" tick)
ticked_on() { [ "$(recorded_count "$RECORD" tick)" -gt "$played" ]; }
wait_until 10 ticked_on || fail "the game did not play on after P"
jq -e '[.events[] | select(startswith("keyup"))] == ["keyup 65 0"] and .expect.state.PartDir[0] == "West"' "$RECORD" > /dev/null ||
  fail "the Right released while paused reached the game: $(jq -c '{keys: [.events[] | select(startswith("keyup"))], heading: .expect.state.PartDir[0]}' "$RECORD")"
kill -TERM "$GAME_PID"
wait_for_exit 10
replays_to_its_end "$RECORD"
echo "ok: pause on Wayland"
