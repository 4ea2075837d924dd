# A recorded game from a crafted start that makes eating and biting certain whatever the timing:
# a worm of six parts with food in its way eats, one release of Left turns its head into its
# tall body (a bite, a split), random key releases go on, the window is closed. The driver
# replays it exactly.
source "$(dirname "$0")/record_lib.sh"
start_xvfb
open_scene record_scene.json --record "$RECORD"

has_eaten() { jq -e '.expect.state.Parts != "5"' "$RECORD" > /dev/null 2>&1; }
wait_until 10 has_eaten || fail "the worm did not eat"
xdotool key Left
has_split() { jq -e '.expect.state.Worms != "0"' "$RECORD" > /dev/null 2>&1; }
wait_until 10 has_split || fail "the release of Left made no bite"
random_releases 4
closed_and_replayed "$RECORD"
jq -e '.state.Parts == "5"' "$RECORD" > /dev/null || fail "the record lacks its crafted start"
jq -e '(.sounds | index("eat.wav")) != null and (.sounds | index("split.wav")) != null' \
  "$WORK/replay.out" > /dev/null || fail "the replay neither ate nor split: $(jq -c .sounds "$WORK/replay.out")"
echo "ok: a recorded game with eating and biting replays, $(recorded_events "$RECORD") events"
