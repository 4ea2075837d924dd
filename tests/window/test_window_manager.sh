# Under a window manager (openbox), as most players have one:
#  - the game-over box is drawn centred in the window; minimised and restored by it while the
#    box is up, the window shows its last picture again with the box, and, focused by the window
#    manager, takes a plain Return with the pointer elsewhere;
#  - minimised by it, the game is paused until it is restored (by what its record says ran).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/record_lib.sh"
start_xvfb
RECORD="$WORK/game.json"
box_reference 1
openbox --config-file /dev/null > "$WORK/wm.log" 2>&1 &
WM_PID=$!
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
wait_until 10 wm_up || fail "openbox did not start"
minimise='xdotool windowminimize --sync "$WID"'
viewable() { xwininfo -id "$WID" | grep -q "Map State: IsViewable"; }
restore='xdotool windowactivate "$WID" && wait_until 10 viewable'

GAME_STDIN="$(dirname "$0")/death_scene_short.json"
start_game "$SCENE"
# The death is a tick away: the box is what to wait for, not a worm that may have flown off.
find_game_window
wait_until 30 box_up || fail "no game-over box centred in the window ($BOX_DIFFERING pixels differ)"
xdotool mousemove 0 0
wait_until 10 settled "$WORK/last.png" || fail "the window keeps changing while the box is open"
eval "$minimise"
eval "$restore"
shows_last() { shot "$WORK/now.png"; same_as "$WORK/last.png" "$WORK/now.png"; }
wait_until 10 shows_last ||
  fail "restored, the window shows something else ($(differing "$WORK/last.png" "$WORK/now.png") pixels)"
xdotool key Return
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after the box"

GAME_STDIN="$(dirname "$0")/pause_start.json"
start_game "$SCENE" --record "$RECORD"
find_game_window
playing() { [ "$(recorded_count "$RECORD" tick)" -gt 0 ]; }
wait_until 30 playing || fail "the game did not start ticking"
paused_while_hidden "$minimise" "$restore"
closed_and_replayed "$RECORD"
kill "$WM_PID"
echo "ok: under a window manager"
