# No display: one clear line on stderr and exit 1. No audio device: the game plays on silently.
source "$(dirname "$0")/lib.sh"

for setting in "unset DISPLAY" "export SDL_VIDEODRIVER=no-such-driver"; do
  status=0
  (eval "$setting"; cd "$GAME_DIR"; exec "$GAME") > "$WORK/out" 2> "$WORK/err" || status=$?
  [ "$status" = 1 ] || fail "$setting: exit status $status"
  [ ! -s "$WORK/out" ] || fail "$setting: wrote to stdout"
  [ "$(wc -l < "$WORK/err")" = 1 ] && grep -q '^squirmaloo: cannot open a window' "$WORK/err" ||
    fail "$setting: stderr is: $(cat "$WORK/err")"
done

start_xvfb
export SDL_AUDIODRIVER=no-such-driver
open_game
wait_until 10 worm_has_grown || fail "without audio the game did not go on"
"$X_CLOSE" "$WID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
echo "ok: without display and without audio"
