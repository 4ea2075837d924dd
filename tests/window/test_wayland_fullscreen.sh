# Fullscreen on Wayland: F11 fills weston's output, F11 again gives the window back its size;
# Alt+Return does the same. For the game each is a resize, recorded, and the record replays to
# its end.
source "$(dirname "$0")/weston.sh"
source "$(dirname "$0")/record_lib.sh"
start_weston
open_on_wayland "$GAME" --record "$RECORD"

full() { wshot "$WORK/screen.png"; [ "$WIN_W $WIN_H" = "$SCREEN_W $SCREEN_H" ]; }
plain() { wshot "$WORK/screen.png"; [ "$WIN_W $WIN_H" = "548 415" ]; }
for key in F11 alt+Return; do
  xdotool key "$key"
  wait_until 10 full || fail "$key did not fill the output: ${WIN_W}x${WIN_H}"
  xdotool key "$key"
  wait_until 10 plain || fail "$key again left the window at ${WIN_W}x${WIN_H}"
done
kill -TERM "$GAME_PID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after SIGTERM"
full_size="resize $(( SCREEN_W * 15 + 120 )) $(( SCREEN_H * 15 + 405 ))"
jq -e --arg full "$full_size" '[.events[] | select(startswith("resize"))] as $r |
  ($r | index($full)) != null and $r[-1] == "resize 8340 6630"' "$RECORD" > /dev/null ||
  fail "the resizes recorded: $(jq -c '[.events[] | select(startswith("resize"))]' "$RECORD")"
replays_to_its_end "$RECORD"
echo "ok: on Wayland: fullscreen and back, recorded"
