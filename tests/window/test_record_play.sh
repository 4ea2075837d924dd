# The real game from its start, recorded: it eats, the window is resized in the middle, random
# key releases steer it, the window is closed. The driver replays the file to the same end,
# exit 0; the same file with one event taken out names the first field that then differs.
source "$(dirname "$0")/record_lib.sh"
start_xvfb
open_game "$GAME" --record "$RECORD"

wait_until 10 worm_has_grown || fail "the worm did not grow to two parts"
# While it plays, the file is rewritten.
first=$(recorded_events "$RECORD")
rewritten() { [ "$(recorded_events "$RECORD")" -gt "$first" ]; }
wait_until 10 rewritten || fail "the record was not rewritten while the game played"

random_releases 3
xdotool windowsize "$WID" 700 500
random_releases 3
closed_and_replayed "$RECORD"
jq -e '.ended == false and (.sounds | index("eat.wav")) != null' "$WORK/replay.out" > /dev/null ||
  fail "the replay did not eat, or ended: $(jq -c '{ended, sounds}' "$WORK/replay.out")"
# 700 x 500 pixels of client area, in twips, with the frame.
jq -e '.state.Width == 10620 and .state.Height == 7905' "$WORK/replay.out" > /dev/null ||
  fail "the replay ended at size $(jq -c '[.state.Width, .state.Height]' "$WORK/replay.out")"
jq -e '[.events[] | select(startswith("keyup"))] | length > 5' "$RECORD" > /dev/null ||
  fail "hardly any key release was recorded"
jq -e '.state == null and .random == null' "$RECORD" > /dev/null || fail "the record has a start state"
# The verdict alone, for a person: one line naming the file and its events.
verdict=$("$REPLAY" --verify "$RECORD") || fail "--verify: exit $? on a game that replays"
[ "$verdict" = "$RECORD: replays to its recorded end ($(recorded_events "$RECORD") events)" ] ||
  fail "--verify said: $verdict"

# Without the first tick every part stands one step behind where the game left it.
jq '.events |= (index("tick") as $i | del(.[$i]))' "$RECORD" > "$WORK/short.json"
replay "$WORK/short.json"
[ "$REPLAY_STATUS" = 1 ] || fail "a record without one tick: exit $REPLAY_STATUS, not 1"
[ "$(wc -l < "$WORK/replay.err")" = 1 ] || fail "not one line on stderr: $(cat "$WORK/replay.err")"
grep -qE '^squirmaloo-replay: differs from expect at state\.[A-Za-z]+(\[[0-9]+\])?(\.[A-Za-z]+)?: .+ != .+$' \
  "$WORK/replay.err" || fail "the line names no field: $(cat "$WORK/replay.err")"
jq -e '.state' "$WORK/replay.out" > /dev/null || fail "no output beside the difference"
status=0
"$REPLAY" --verify "$WORK/short.json" > "$WORK/verify.out" 2> "$WORK/verify.err" || status=$?
[ "$status" = 1 ] && [ ! -s "$WORK/verify.out" ] && cmp -s "$WORK/verify.err" "$WORK/replay.err" ||
  fail "--verify on a record without one tick: exit $status, $(cat "$WORK/verify.out" "$WORK/verify.err")"
echo "ok: a recorded game replays to its end, $(recorded_events "$RECORD") events"
