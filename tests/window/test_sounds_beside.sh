# Started from another folder, as the README's "build/squirmaloo --record game.json" is from the
# repository's root, the built game finds its sounds beside itself: eat.wav, heard as the worm
# eats food 0 within its first ticks, on SDL's disk audio driver; the record is written where it
# was asked for.
source "$(dirname "$0")/lib.sh"
start_xvfb
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/audio.raw"
mkdir "$WORK/elsewhere"
(cd "$WORK/elsewhere" && exec "$GAME" --record game.json) > "$WORK/game.out" 2> "$WORK/game.err" < /dev/null &
GAME_PID=$!
find_window
wait_until 10 worm_has_grown || fail "the worm did not grow to two parts"
"$X_CLOSE" "$WID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
# SDL warns of its disk driver; nothing else may be said.
! grep -v "^CRITICAL: .*\(disk i/o audio driver\|Writing to file\)" "$WORK/game.err" | grep -q . || fail "stderr: $(head -n 3 "$WORK/game.err")"
jq -e '.events | length > 0' "$WORK/elsewhere/game.json" > /dev/null || fail "no record in the working directory"
[ -z "$(find "$WORK/elsewhere" -name '*.wav')" ] || fail "the working directory has sounds of its own"
loud=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$WORK/audio.raw" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}')
awk -v a="$loud" 'BEGIN { exit !(a > 0.2) }' || fail "started elsewhere, the game is silent (peak $loud)"
echo "ok: sounds found beside the game, peak $loud"
