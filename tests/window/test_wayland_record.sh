# On Wayland, a recorded game: random key releases, the window maximised from its title bar and
# restored in the middle, then SIGTERM. The record holds both resizes, and the driver replays it
# to the same end.
source "$(dirname "$0")/weston.sh"
source "$(dirname "$0")/record_lib.sh"
start_weston
open_on_wayland "$GAME" --record "$RECORD"

random_releases 2
wshot "$WORK/screen.png"
press_title_button $MAXIMISE_BUTTON
maximised() { wshot "$WORK/screen.png"; [ "$WIN_W" -ge $(( SCREEN_W - 2 )) ]; }
wait_until 10 maximised || fail "not maximised: ${WIN_W}x${WIN_H}"
random_releases 2
press_title_button $MAXIMISE_BUTTON
restored() { wshot "$WORK/screen.png"; [ "$WIN_W" = 548 ] && [ "$WIN_H" = 415 ]; }
wait_until 10 restored || fail "not restored: ${WIN_W}x${WIN_H}"
random_releases 1
kill -TERM "$GAME_PID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after SIGTERM"

jq -e '[.events[] | select(startswith("resize"))] | length >= 2 and .[-1] == "resize 8340 6630"' \
  "$RECORD" > /dev/null || fail "the resizes were not recorded: $(jq -c '[.events[] | select(startswith("resize"))]' "$RECORD")"
replays_to_its_end "$RECORD"
jq -e '.state.Width == 8340 and .state.Height == 6630' "$WORK/replay.out" > /dev/null ||
  fail "the replay ended at size $(jq -c '[.state.Width, .state.Height]' "$WORK/replay.out")"
echo "ok: on Wayland: a recorded game with a maximised spell replays, $(recorded_events "$RECORD") events"
