# Under a window manager (openbox), as most players have one:
#  - the game-over box is drawn centred in the window; minimised and restored by it while the
#    box is up, the window shows its last picture again with the box, and, focused by the window
#    manager, takes a plain Return with the pointer elsewhere;
#  - minimised by it, the game is paused until it is restored (by what its record says ran).
source "$(dirname "$0")/record_lib.sh"
start_xvfb
start_openbox
minimise='xdotool windowminimize --sync "$WID"'
viewable() { xwininfo -id "$WID" | grep -q "Map State: IsViewable"; }
restore='xdotool windowactivate "$WID" && wait_until 10 viewable'

game_over_box
xdotool mousemove 0 0
wait_until 10 settled "$WORK/last.png" || fail "drawn afresh, the window does not show again what it showed with the box open"
eval "$minimise"
eval "$restore"
shows_last() { shot "$WORK/now.png"; same_as "$WORK/last.png" "$WORK/now.png"; }
wait_until 10 shows_last ||
  fail "restored, the window shows something else ($(differing "$WORK/last.png" "$WORK/now.png") pixels)"
xdotool key Return
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after the box"

start_scene pause_start.json --record "$RECORD"
find_game_window
playing() { [ "$(recorded_count "$RECORD" tick)" -gt 0 ]; }
wait_until 30 playing || fail "the game did not start ticking"
paused_while_hidden "$minimise" "$restore"
closed_and_replayed "$RECORD"
kill "$WM_PID"
echo "ok: under a window manager"
