# Closing the window in the middle of the explosion ends the game at once: status 0, no box.
# The crafted state makes the explosion last long: in its last tick a head bites part 0, a part
# 3000000 twips tall, which jumps down by its own height, so it needs about 3000 explosion steps
# (15 ms each, 45 s at the least) to fly off the top, long after the other parts have flown out
# of the window. The record says when the explosion is under way and what state the close met.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/record_lib.sh"
start_xvfb
RECORD="$WORK/game.json"
GAME_STDIN="$(dirname "$0")/death_scene_long.json"
start_game "$DEATH_SCENE" --record "$RECORD"
find_game_window
exploding() { [ "$(recorded_count "$RECORD" boom)" -gt 0 ]; }
wait_until 60 exploding || fail "no explosion recorded ($(recorded_events "$RECORD") events)"
"$X_CLOSE" "$WID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
[ ! -s "$WORK/game.out" ] || fail "a message box was shown: $(cat "$WORK/game.out")"
jq -e '.expect.ended == false and .expect.state.BOOM == true' "$RECORD" > /dev/null ||
  fail "the close did not meet the explosion: $(jq -c '{ended: .expect.ended, BOOM: .expect.state.BOOM}' "$RECORD")"
replays_to_its_end "$RECORD"
echo "ok: closed during the explosion, after $(recorded_count "$RECORD" boom) of its steps"
