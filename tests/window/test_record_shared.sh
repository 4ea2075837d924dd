# Two games never record to one file: the second refuses to start, with one line and exit 1, and
# the first records on, its record whole. The lock goes with the game, however it ends: a game
# killed hard leaves no lock that stops the next one, and one that ends in order leaves nothing
# beside its record.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/record_lib.sh"
start_xvfb
mkdir "$WORK/records"
RECORD="$WORK/records/game.json"

start_game "$GAME" --record "$RECORD"
find_window
# The second, by another name for the same file.
(cd "$WORK/records" && exec "$GAME" --record ./game.json) > "$WORK/second.out" 2> "$WORK/second.err" &
second=$!
ended() { ! kill -0 "$second" 2> /dev/null || grep -q '^State:.*zombie' "/proc/$second/status" 2> /dev/null; }
wait_until 10 ended || { kill -KILL "$second"; fail "a second game recording to the same file started"; }
status=0
wait "$second" || status=$?
[ "$status" = 1 ] || fail "a second game recording to the same file: exit status $status"
[ "$(cat "$WORK/second.err")" = "squirmaloo: cannot record the game to ./game.json: another game is recording to it" ] ||
  fail "the second game said: $(cat -v "$WORK/second.err")"
[ "$(xdotool search --name "^${CAPTION}\$" | wc -l)" = 1 ] || fail "the second game opened a window"
xdotool key Left
wait_until 10 sh -c "[ \"\$(jq '[.events[] | select(. == \"keyup 37 0\")] | length' '$RECORD' 2> /dev/null)\" = 1 ]" ||
  fail "the first game's key release is not in its record"
closed_and_replayed "$RECORD"
[ "$(ls -A "$WORK/records")" = game.json ] || fail "left beside the record: $(ls -A "$WORK/records")"

# Killed hard, the game leaves its lock file; the next game takes it and records.
start_game "$GAME" --record "$RECORD"
find_window
kill -KILL "$GAME_PID"
wait_for_exit 10
start_game "$GAME" --record "$RECORD"
find_window
closed_and_replayed "$RECORD"
[ "$(ls -A "$WORK/records")" = game.json ] || fail "left beside the record: $(ls -A "$WORK/records")"
echo "ok: a second game recording to the same file is refused; the lock goes with the game"
