# The terminal stays quiet about sound: with no sound card, ALSA's own complaints never show and
# the game says once that it plays silently; when audio works it says nothing at all.
source "$(dirname "$0")/lib.sh"
start_xvfb
NO_DEVICE="squirmaloo: no audio device: the game plays silently"

# run_with_audio SETTING: plays until the window is up, closes it, leaves stderr in $WORK/game.err.
run_with_audio() {
  (cd "$GAME_DIR" && eval "$1" && exec "$GAME") > "$WORK/game.out" 2> "$WORK/game.err" < /dev/null &
  GAME_PID=$!
  find_window
  "$X_CLOSE" "$WID"
  wait_for_exit 10
  [ "$GAME_STATUS" = 0 ] || fail "$1: exit status $GAME_STATUS"
}

run_with_audio "export SDL_AUDIODRIVER=dummy"
[ ! -s "$WORK/game.err" ] || fail "audio works, yet stderr is: $(cat "$WORK/game.err")"

if [ -e /proc/asound/cards ] && ! grep -q 'no soundcards' /proc/asound/cards; then
  echo "ok: audio works quietly (this machine has a sound card: the ALSA case is not run)"
  exit 0
fi
run_with_audio "export SDL_AUDIODRIVER=alsa"
[ "$(cat "$WORK/game.err")" = "$NO_DEVICE" ] || fail "ALSA, no card: stderr is: $(cat "$WORK/game.err")"
# As a player starts it: whichever driver SDL picks, no line but ours, if any.
run_with_audio "unset SDL_AUDIODRIVER"
if grep -vxF "$NO_DEVICE" "$WORK/game.err" > "$WORK/said"; then
  fail "default audio: stderr is: $(cat "$WORK/game.err")"
fi
echo "ok: a quiet terminal with and without an audio device"
