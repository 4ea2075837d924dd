# The real game, recorded, eats twice, bites itself and splits, then random key releases, then
# the window is closed; the driver replays the file to the same end. The crafted start makes one
# release of Left, whenever it comes, do it: a worm of 18 parts in one row heading West, two
# fresh foods right ahead of its head and no food timer. It eats both in the first two ticks,
# and with 20 parts the row is one long loop of the wrapping window that the head never catches
# up with. Turned South at any column, the head wraps round the window's height (17 steps) and
# comes back down onto that column's corner of the row, where the 17th part behind it is just
# turning: a bite. No timing is needed, so the test only waits for what the record says.
source "$(dirname "$0")/record_lib.sh"
start_xvfb
start_scene split_start.json --record "$RECORD"
find_game_window

ate_twice() { [ "$(recorded_count "$RECORD" tick)" -ge 3 ]; }
wait_until 30 ate_twice || fail "the game did not tick ($(recorded_events "$RECORD") events recorded)"
jq -e '.expect.state.Parts == "19"' "$RECORD" > /dev/null ||
  fail "the worm did not eat twice: Parts $(jq -c '.expect.state.Parts' "$RECORD")"
xdotool key Left
has_split() { jq -e '.expect.state.Worms != "0"' "$RECORD" > /dev/null 2>&1; }
wait_until 30 has_split || fail "no split after Left (taken after tick $(recorded_count "$RECORD" tick) or later)"
jq -e '[.events[] | select(startswith("keyup"))] == ["keyup 37 0"]' "$RECORD" > /dev/null ||
  fail "the game took other releases than the one Left: $(jq -c '[.events[] | select(startswith("keyup"))]' "$RECORD")"
random_releases 2
closed_and_replayed "$RECORD"
jq -e '(.sounds[:3] == ["eat.wav", "eat.wav", "split.wav"]) and .state.Worms != "0"' "$WORK/replay.out" > /dev/null ||
  fail "the replay did not eat twice and split: $(jq -c '.sounds' "$WORK/replay.out")"
echo "ok: the real game recorded through two eats and a split replays, $(recorded_events "$RECORD") events"
