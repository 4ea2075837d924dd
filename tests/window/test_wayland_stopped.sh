# A compositor that stops answering (stopped, stuck) while holding every frame buffer does not
# freeze the game: the timers still run, the record is still written every second, and SIGTERM
# still ends the game in order, with the compositor stopped all along.
source "$(dirname "$0")/weston.sh"
source "$(dirname "$0")/record_lib.sh"
start_weston
open_on_wayland "$GAME" --record "$RECORD"
kill -STOP "$WESTON_PID"
# Long enough for the game to have drawn into every buffer the compositor holds, many times over.
sleep 2
before=$(recorded_events "$RECORD")
grown() { [ "$(recorded_events "$RECORD")" -gt "$before" ]; }
wait_until 5 grown || { kill -CONT "$WESTON_PID"; fail "the record stopped at $before events"; }
kill -TERM "$GAME_PID"
ended=0
wait_until 10 game_has_ended || ended=$?
kill -CONT "$WESTON_PID"
[ "$ended" = 0 ] || fail "SIGTERM did not end the game while the compositor was stopped"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after SIGTERM"
replays_to_its_end "$RECORD"
echo "ok: with the compositor stopped the game ran on: $before events, then $(recorded_events "$RECORD")"
