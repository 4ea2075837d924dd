# A recorded game played to its death: one tick before rotten food, the shake, the explosion,
# the box dismissed with Return. The file holds the whole end as the box opens; a flood of arrow
# releases and a few seconds of timers' time while the box is up change nothing in it; and the
# driver replays it to the same state with the program ended. The game's time is told by its
# sound device, which plays on (silence) while the box is up.
source "$(dirname "$0")/record_lib.sh"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/out.raw"
start_xvfb
game_over_box --record "$RECORD"
# With the box up the game is over and its record already whole: a kill now loses nothing.
jq -e '.expect.ended == true and .events[-1] == "boom"' "$RECORD" > /dev/null ||
  fail "the record is not whole while the box is up: $(jq -c '{ended: .expect.ended, last: .events[-1]}' "$RECORD")"
cp "$RECORD" "$WORK/at-box.json"
xdotool mousemove --window "$WID" 5 5
xdotool key --delay 2 --repeat 300 Left Right
# Past the once-a-second write and many ticks' and food timers' time, and drawn afresh after
# the flood: the flood has been handled.
audio_ran_for 3
drawn_afresh_as "$WORK/box.png" || fail "the box is not shown as it was after the flood"
cmp -s "$RECORD" "$WORK/at-box.json" || fail "the record changed while the box is up"
xdotool key Return
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after the box"

jq -e '.expect.ended == true and .events[-1] == "boom"' "$RECORD" > /dev/null ||
  fail "the record does not end with the game: $(jq -c '{ended: .expect.ended, last: .events[-1]}' "$RECORD")"
cmp -s "$RECORD" "$WORK/at-box.json" || fail "the record changed after the box was dismissed"
replays_to_its_end "$RECORD"
jq -e '.ended == true and (.messages | length) == 1 and (.sounds | index("pop.wav")) != null' \
  "$WORK/replay.out" > /dev/null || fail "the replay did not die: $(jq -c '{ended, messages}' "$WORK/replay.out")"
echo "ok: a game recorded to its death replays, $(recorded_events "$RECORD") events"
