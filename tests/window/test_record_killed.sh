# A recorded game killed hard (SIGKILL, no chance to write) keeps all but its last second: the
# file on disk is a whole document, written in the last second or so before the kill, and the
# driver replays it to its own end.
source "$(dirname "$0")/record_lib.sh"
start_xvfb
open_game "$GAME" --record "$RECORD"
random_releases 6
killed_at=$(( $(date +%s%N) / 1000000 ))
kill -KILL "$GAME_PID"
wait_for_exit 10

written_at=$(stat -c '%.3Y' "$RECORD" | tr -d .)
# A second between writes, and two more that no load reaches; a game that wrote only at the
# start would be six seconds of releases and more behind.
[ $(( killed_at - written_at )) -le 3000 ] ||
  fail "the record was last written $(( killed_at - written_at )) ms before the kill"
replays_to_its_end "$RECORD"
jq -e '[.events[] | select(startswith("keyup"))] | length > 0' "$RECORD" > /dev/null ||
  fail "no key release in the record"
echo "ok: a recorded game killed hard keeps $(recorded_events "$RECORD") events, written $(( killed_at - written_at )) ms before the kill"
