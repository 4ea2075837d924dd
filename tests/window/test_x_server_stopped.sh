# An X server that stops answering (stopped, stuck) does not freeze the game: the timers still
# run and the record is still written, frames the server is not ready for being skipped, and
# SIGTERM still ends the game in order, exit 0, the record whole. Whatever call the game waits in
# on the server, an ending signal ends it within its deadline: the connection is cut and the game
# ends through its last word, exit 0 (a program stuck in XSync, as any call on the server may be).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/record_lib.sh"
start_xvfb
RECORD="$WORK/game.json"
start_game "$GAME" --record "$RECORD"
find_window
kill -STOP "$XVFB_PID"
before=$(recorded_events "$RECORD")
grown() { [ "$(recorded_events "$RECORD")" -gt "$before" ]; }
wait_until 5 grown || { kill -CONT "$XVFB_PID"; fail "the record stopped at $before events with the server stopped"; }
ends_with_server_stopped "$XVFB_PID" TERM 5 "the game while the X server was stopped"
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after SIGTERM"
[ ! -s "$WORK/game.err" ] || fail "stderr is: $(cat "$WORK/game.err")"
replays_to_its_end "$RECORD"
echo "ok: with the X server stopped the game ran on: $before events, then $(recorded_events "$RECORD")"

for signal in TERM INT HUP; do
  start_game "$STUCK_ON_SERVER"
  wait_until 30 grep -qx ready "$WORK/game.out" || fail "stuck-on-server did not start: $(cat "$WORK/game.err")"
  kill -STOP "$XVFB_PID"
  ends_with_server_stopped "$XVFB_PID" "$signal" 5 "a program waiting on the stopped server"
  [ "$GAME_STATUS" = 0 ] || fail "SIG$signal: exit status $GAME_STATUS"
  [ "$(cat "$WORK/game.out")" = "$(printf 'ready\nlast word')" ] || fail "SIG$signal: stdout is: $(cat "$WORK/game.out")"
  [ ! -s "$WORK/game.err" ] || fail "SIG$signal: stderr is: $(cat "$WORK/game.err")"
done
echo "ok: an ending signal cuts a wait on the stopped server and the last word runs"
