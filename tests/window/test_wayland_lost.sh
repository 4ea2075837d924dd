# A compositor that dies under the game is no success: the game ends with exit 1 and one line
# naming the compositor's socket, its record written whole. A WAYLAND_DISPLAY naming no socket
# (and no DISPLAY) is named in the one line that says no window can be opened.
source "$(dirname "$0")/weston.sh"
source "$(dirname "$0")/record_lib.sh"
start_weston
SOCKET="$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
open_on_wayland "$GAME" --record "$RECORD"
xdotool key Left
kill -KILL "$WESTON_PID"
wait "$WESTON_PID" 2> /dev/null || true
WESTON_PID=""
wait_for_exit 10
[ "$GAME_STATUS" = 1 ] || fail "exit status $GAME_STATUS once the compositor died"
[ "$(wc -l < "$WORK/game.err")" = 1 ] || fail "not one line on stderr: $(cat "$WORK/game.err")"
grep -qxF "squirmaloo: lost the Wayland compositor at $SOCKET" "$WORK/game.err" ||
  fail "stderr is: $(cat "$WORK/game.err")"
replays_to_its_end "$RECORD"

# No socket there: the line names it, whether SDL is asked for Wayland or finds it alone.
for driver in wayland ""; do
  status=0
  (cd "$GAME_DIR"; unset DISPLAY; export WAYLAND_DISPLAY=no-such-compositor SDL_VIDEODRIVER=$driver
   [ -n "$driver" ] || unset SDL_VIDEODRIVER
   exec "$GAME") > "$WORK/out" 2> "$WORK/err" || status=$?
  [ "$status" = 1 ] || fail "no socket ($driver): exit status $status"
  [ "$(wc -l < "$WORK/err")" = 1 ] || fail "no socket ($driver): not one line: $(cat "$WORK/err")"
  grep -qxF "squirmaloo: cannot open a window: no Wayland compositor at $XDG_RUNTIME_DIR/no-such-compositor (No such file or directory)" \
    "$WORK/err" || fail "no socket ($driver): stderr is: $(cat "$WORK/err")"
done
echo "ok: a lost compositor and a missing socket are each one line and exit 1"
