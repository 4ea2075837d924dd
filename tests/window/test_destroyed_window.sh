# A window destroyed by another program (xdotool windowclose destroys it outright, where closing
# asks the game to close it) ends the game with one line of its own and exit status 1, not
# Xlib's dump of the failed drawing into it; the record is whole and replays to its end.
source "$(dirname "$0")/record_lib.sh"
start_xvfb
open_game "$GAME" --record "$RECORD"
xdotool windowclose "$WID"
wait_for_exit 10
[ "$GAME_STATUS" = 1 ] || fail "exit status $GAME_STATUS after the window was destroyed"
[ "$(cat "$WORK/game.err")" = "squirmaloo: the window was destroyed by another program" ] ||
  fail "stderr is not the game's one line: $(cat "$WORK/game.err")"
replays_to_its_end "$RECORD"
echo "ok: a window destroyed from outside is one line and exit 1, the record kept"
