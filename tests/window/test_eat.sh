# The game left alone eats food 0 within its first ticks: a second part appears on screen,
# food 0 disappears, and eat.wav is heard (SDL's disk audio driver records the output).
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/audio.raw"
start_xvfb
open_game

wait_until 10 worm_has_grown || fail "the worm did not grow to two parts"
[ "$(pixel "$WORK/grown.png" 168 192)" != "255,0,0" ] || fail "food 0 is still shown"

"$X_CLOSE" "$WID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
loud=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$WORK/audio.raw" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}')
awk -v a="$loud" 'BEGIN { exit !(a > 0.2) }' || fail "no sound in the output (peak $loud)"
echo "ok: eating, growth and its sound"
