# Real key events: pressing and holding does nothing, Up does nothing, releasing Right turns the
# worm from West to North. What the game took is read from its record: a release of Up made
# while Right is held down is recorded, two ticks follow it, and still the worm heads West; the
# release of Right is recorded next, and the worm heads North.
source "$(dirname "$0")/record_lib.sh"
start_xvfb
open_game "$GAME" --record "$RECORD"

xdotool keydown Right
xdotool key Up
held() {
  jq -e '(.events | index("keyup 38 0")) as $at | $at != null and
    (.events[$at:] | map(select(. == "tick")) | length) >= 2' "$RECORD" > /dev/null 2>&1
}
wait_until 10 held || fail "the release of Up and two ticks after it are not recorded"
jq -e '[.events[] | select(startswith("keyup"))] == ["keyup 38 0"] and .expect.state.PartDir[0] == "West"' \
  "$RECORD" > /dev/null ||
  fail "the worm turned before the key was released: $(jq -c '{keys: [.events[] | select(startswith("keyup"))], heading: .expect.state.PartDir[0]}' "$RECORD")"

xdotool keyup Right
heading_north() {
  jq -e '[.events[] | select(startswith("keyup"))] == ["keyup 38 0", "keyup 39 0"] and .expect.state.PartDir[0] == "North"' \
    "$RECORD" > /dev/null 2>&1
}
wait_until 10 heading_north ||
  fail "the worm did not turn north after the release: $(jq -c '{keys: [.events[] | select(startswith("keyup"))], heading: .expect.state.PartDir[0]}' "$RECORD")"
closed_and_replayed "$RECORD"
echo "ok: steering"
