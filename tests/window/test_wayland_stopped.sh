# A compositor that stops answering (stopped, stuck) while holding every frame buffer does not
# freeze the game: the timers still run, the record is still written every second, and SIGTERM
# still ends the game in order, with the compositor stopped all along.
source "$(dirname "$0")/weston.sh"
source "$(dirname "$0")/record_lib.sh"
start_weston
open_on_wayland "$GAME" --record "$RECORD"
kill -STOP "$WESTON_PID"
# Ten ticks after the stop, each a frame drawn: into every buffer the compositor holds, many
# times over. The record may lag the game by a second, five ticks.
stopped_at=$(recorded_count "$RECORD" tick)
ticked_on() { [ "$(recorded_count "$RECORD" tick)" -ge $(( stopped_at + 15 )) ]; }
wait_until 15 ticked_on ||
  { kill -CONT "$WESTON_PID"; fail "the record stopped at $(recorded_count "$RECORD" tick) ticks, $stopped_at at the stop"; }
before=$(recorded_events "$RECORD")
ends_with_server_stopped "$WESTON_PID" TERM 10 "the game while the compositor was stopped"
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after SIGTERM"
replays_to_its_end "$RECORD"
echo "ok: with the compositor stopped the game ran on: $before events, then $(recorded_events "$RECORD")"
