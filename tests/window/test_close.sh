# Closing the window as a window manager asks ends the game with status 0.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_game
find_window
"$X_CLOSE" "$WID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
echo "ok: close"
