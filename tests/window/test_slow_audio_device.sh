# An audio device that takes its time to open holds up neither the game nor its keys: SDL's disk
# driver writing into a FIFO that no one reads yet waits in its open. Meanwhile the game ticks
# and takes key releases; once a reader comes the device opens and plays, and closing the window
# ends the game with 0.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/record_lib.sh"
start_xvfb
mkfifo "$WORK/audio.fifo"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/audio.fifo"
RECORD="$WORK/game.json"
start_game "$GAME" --record "$RECORD"
find_window

ticked() { [ "$(recorded_count "$RECORD" tick)" -ge 5 ]; }
wait_until 10 ticked || fail "the game did not tick while its audio device was opening"
xdotool key Left
steered() { [ "$(recorded_count "$RECORD" "keyup 37 0")" -ge 1 ]; }
wait_until 10 steered || fail "a key release did not reach the game while its audio device was opening"

cat "$WORK/audio.fifo" > "$WORK/audio.raw" &
reader=$!
wait_until 10 test -s "$WORK/audio.raw" || fail "the device did not play once it could open"
"$X_CLOSE" "$WID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after closing the window"
wait "$reader"
echo "ok: the game played on while its audio device opened, and then sounded"
