# An X server that dies under a recorded game: the game writes the record's end and says so in
# one line of its own, exit 1, as on Wayland; Xlib's own handler had printed "X connection to :N
# broken" and exited before the record's last second was written. Key releases run until the
# server goes, so the game ends with events not written by its once-a-second saves; in the rare
# case that none were, at the very moment, the test plays again, up to three times.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/record_lib.sh"

# lost_once: one game whose server is killed; true when its end held events the saves had not.
lost_once() {
  start_xvfb
  RECORD="$WORK/game.json"
  start_game "$GAME" --record "$RECORD"
  find_window
  xdotool key --delay 3 --repeat 100000 Left Right > /dev/null 2>&1 &
  local keys=$! written final
  released() { [ "$(recorded_count "$RECORD" "keyup 37 0")" -gt 0 ]; }
  wait_until 10 released || fail "no key release recorded"
  written=$(recorded_events "$RECORD")
  kill -KILL "$XVFB_PID"
  wait "$XVFB_PID" 2> /dev/null || true
  XVFB_PID=""
  wait_for_exit 10
  wait "$keys" 2> /dev/null || true
  [ "$GAME_STATUS" = 1 ] || fail "exit status $GAME_STATUS once the X server died"
  [ "$(cat "$WORK/game.err")" = "squirmaloo: lost the X display \"$DISPLAY\"" ] ||
    fail "stderr is: $(cat -v "$WORK/game.err")"
  replays_to_its_end "$RECORD"
  final=$(recorded_events "$RECORD")
  echo "the last save before the server died held $written events, the record's end $final"
  [ "$final" -gt "$written" ]
}

for attempt in 1 2 3; do
  if lost_once; then
    echo "ok: a lost X server is one line and exit 1, the record's end written"
    exit 0
  fi
done
fail "the record's end was never written after the X server died"
