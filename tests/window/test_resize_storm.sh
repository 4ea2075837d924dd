# A storm of resizes, down to 1 x 1 and up to 10000 x 10000 pixels, far more than one per frame:
# the game keeps up (it ends at the last size asked for, never below its least size), the worm
# goes on moving (its record holds ticks run after each storm), a close is honoured, and its
# memory after a second storm is that after the first.
source "$(dirname "$0")/record_lib.sh"
start_xvfb
open_game "$GAME" --record "$RECORD"

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$GAME_PID/status"; }
size_is() { geometry; [ "$WIN_W" = "$1" ] && [ "$WIN_H" = "$2" ]; }
peak_kb() { awk '/^VmHWM:/ {print $2}' "/proc/$GAME_PID/status"; }
drew_largest() { [ "$(peak_kb)" -gt $(( 10000 * 10000 * 4 / 1024 )) ]; }

# Each extreme reached (the game clamps to 100 pixels), then a burst sent by one xdotool without
# waiting for the game between requests.
storm() {
  local requests=()
  for _ in $(seq 1 30); do
    requests+=(windowsize "$WID" 1 1 windowsize "$WID" 10000 10000 windowsize "$WID" 333 1)
    requests+=(windowsize "$WID" 1 7000 windowsize "$WID" 640 480)
  done
  for extreme in "1 1 100 100" "10000 10000 10000 10000" "1 7000 100 7000" "10000 1 10000 100"; do
    read -r w h want_w want_h <<< "$extreme"
    xdotool windowsize "$WID" "$w" "$h"
    wait_until 30 size_is "$want_w" "$want_h" || fail "asked for ${w}x${h}, the window is ${WIN_W}x${WIN_H}"
    # The largest frame drawn, four bytes a pixel, before the burst (SDL keeps only the last of
    # the size changes waiting): the storm reaches the drawing.
    if [ "$w" = 10000 ] && [ "$h" = 10000 ]; then
      wait_until 30 drew_largest || fail "no 10000x10000 frame drawn: peak $(peak_kb) kB"
    fi
    xdotool "${requests[@]}"
  done
  xdotool windowsize "$WID" 548 415
  wait_until 30 size_is 548 415 || fail "the storm left the window at ${WIN_W}x${WIN_H}"
}

# moving: ticks run after now, by the record; wherever the worm is, shown or in the hidden strip.
moving() {
  local before
  before=$(recorded_count "$RECORD" tick)
  moved() { [ "$(recorded_count "$RECORD" tick)" -gt "$before" ]; }
  wait_until 30 moved
}

storm
moving || fail "the worm stopped after the storm"
first_kb=$(rss_kb)
storm
moving || fail "the worm stopped after the second storm"
second_kb=$(rss_kb)
# A storm leaves nothing behind: a little slack for the allocator, none for a frame kept per size.
[ "$second_kb" -lt $(( first_kb + 20480 )) ] || fail "memory grew from $first_kb kB to $second_kb kB"

xdotool windowsize "$WID" 1 1
wait_until 10 size_is 100 100 || fail "window is ${WIN_W}x${WIN_H}, not its least size 100x100"
"$X_CLOSE" "$WID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
replays_to_its_end "$RECORD"
echo "ok: resize storm (memory $first_kb kB after one storm, $second_kb kB after two)"
