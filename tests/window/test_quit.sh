# A quit in any phase of the game ends it with status 0 and nothing on stderr, and shows no box
# where none was up: while playing, during the shake, in the middle of the explosion, and with
# the game-over box up (there by the window closed as a window manager asks, SIGTERM or SIGINT).
# Each phase is reached by what the game's record or output says, never by a wait.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/record_lib.sh"
start_xvfb
RECORD="$WORK/game.json"

# The shake on, the other timers off, 32766 parts on one spot and part 0 far below: the shake
# runs all its passes inside one handler, so a close sent at once arrives during it or at the
# latest in the explosion's first steps, and the box would be seconds away.
{
  echo '{"state": {"Parts": "32766", "Worm": [{"Left": 3000, "Top": 300000}'
  for _ in $(seq 1 32766); do echo ', {"Left": 3000, "Top": 3000}'; done
  echo '], "PartDir": ["West"'
  for _ in $(seq 1 32766); do echo ', "West"'; done
  echo '], "MoveWorm": false, "tmrFood": false, "Shake": true}}'
} > "$WORK/shaking.json"
box_reference 1

playing() { [ "$(recorded_count "$RECORD" tick)" -gt 0 ]; }
exploding() { [ "$(recorded_count "$RECORD" boom)" -gt 0 ]; }

# reach PHASE: starts the game and waits until it is in PHASE.
reach() {
  rm -f "$RECORD"
  case $1 in
    playing)
      GAME_STDIN=/dev/null start_game "$GAME" --record "$RECORD"
      find_game_window
      wait_until 30 playing || fail "playing: no tick recorded" ;;
    shaking)
      GAME_STDIN="$WORK/shaking.json" start_game "$SCENE" --record "$RECORD"
      find_game_window ;;
    exploding)
      # In its last tick a head bites part 0, 3000000 twips tall, which then needs about 3000
      # explosion steps of 15 ms to fly off the top.
      GAME_STDIN="$(dirname "$0")/death_scene_long.json" start_game "$SCENE" --record "$RECORD"
      find_game_window
      wait_until 60 exploding || fail "exploding: no explosion recorded" ;;
    box)
      GAME_STDIN="$(dirname "$0")/death_scene_short.json" start_game "$SCENE" --record "$RECORD"
      find_game_window
      wait_until 30 box_up || fail "box: no game-over box" ;;
  esac
}

# PHASE QUIT BOX: what the game's output shows of the box after the quit (up, or none).
cases=(
  "playing close none"
  "shaking close none"
  "exploding close none"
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
  if [ "$phase" = exploding ]; then
    jq -e '.expect.state.BOOM == true' "$RECORD" > /dev/null || fail "exploding, $quit: the close did not meet the explosion"
  fi
  replays_to_its_end "$RECORD"
  echo "ok: $phase, $quit: status 0, box $box, $(recorded_events "$RECORD") events replayed"
done
echo "ok: a quit in any phase ends the game"
