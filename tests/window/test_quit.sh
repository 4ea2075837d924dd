# Each way the desktop asks the game to end reaches it and ends it with status 0 and nothing on
# stderr, its record written: the window closed as a window manager asks while playing, and with
# the game-over box up that close, SIGTERM or SIGINT. That a quit ends the game in every phase
# (the shake and the explosion too) is the session's rule, tested headless. Each phase is
# reached by what the game's record or output says, never by a wait.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/record_lib.sh"
start_xvfb
RECORD="$WORK/game.json"

box_reference 1

playing() { [ "$(recorded_count "$RECORD" tick)" -gt 0 ]; }

# reach PHASE: starts the game and waits until it is in PHASE.
reach() {
  rm -f "$RECORD"
  case $1 in
    playing)
      GAME_STDIN=/dev/null start_game "$GAME" --record "$RECORD"
      find_game_window
      wait_until 30 playing || fail "playing: no tick recorded" ;;
    box)
      GAME_STDIN="$(dirname "$0")/death_scene_short.json" start_game "$SCENE" --record "$RECORD"
      find_game_window
      wait_until 30 box_up || fail "box: no game-over box" ;;
  esac
}

# PHASE QUIT BOX: what the game's output shows of the box after the quit (up, or none).
cases=(
  "playing close none"
  "box close up"
  "box SIGTERM up"
  "box SIGINT up"
)
for row in "${cases[@]}"; do
  read -r phase quit box <<< "$row"
  reach "$phase"
  case $quit in
    close) "$X_CLOSE" "$WID" ;;
    SIG*) kill "-${quit#SIG}" "$GAME_PID" ;;
  esac
  wait_for_exit 10
  [ "$GAME_STATUS" = 0 ] || fail "$phase, $quit: exit status $GAME_STATUS"
  [ ! -s "$WORK/game.err" ] || fail "$phase, $quit: stderr: $(head -n 5 "$WORK/game.err")"
  if [ "$box" = none ]; then
    [ ! -s "$WORK/game.out" ] || fail "$phase, $quit: a box was shown: $(cat "$WORK/game.out")"
    # The record ends where the quit came: the game had not ended by itself.
    jq -e '.expect.ended == false' "$RECORD" > /dev/null || fail "$phase, $quit: the record says the game ended"
  else
    jq -e '.expect.ended == true' "$RECORD" > /dev/null || fail "$phase, $quit: the record does not end with the game"
  fi
  replays_to_its_end "$RECORD"
  echo "ok: $phase, $quit: status 0, box $box, $(recorded_events "$RECORD") events replayed"
done
echo "ok: each way to quit ends the game"
