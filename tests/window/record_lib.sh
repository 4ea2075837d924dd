# Helpers of the recording tests, on top of lib.sh: the replay driver run on a recorded game,
# a random stream of real key releases, and what a paused game's record holds.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# The record of the game under test, unless a test names another.
RECORD="$WORK/game.json"
REPLAY=${REPLAY:-$GAME_DIR/squirmaloo-replay}

# replay FILE: runs the driver on FILE; sets REPLAY_STATUS, output in $WORK/replay.out and .err.
replay() {
  REPLAY_STATUS=0
  "$REPLAY" "$1" > "$WORK/replay.out" 2> "$WORK/replay.err" || REPLAY_STATUS=$?
}

# replays_to_its_end FILE: the driver reaches the recorded end exactly: exit 0, nothing on stderr.
replays_to_its_end() {
  replay "$1"
  [ "$REPLAY_STATUS" = 0 ] && [ ! -s "$WORK/replay.err" ] ||
    fail "the recorded game did not replay (exit $REPLAY_STATUS): $(cat "$WORK/replay.err")"
}

# closed_and_replayed FILE: closes the window; the game exits 0 and the driver replays FILE to
# its recorded end.
closed_and_replayed() {
  "$X_CLOSE" "$WID"
  wait_for_exit 10
  [ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after closing the window"
  replays_to_its_end "$1"
}

# recorded_events FILE: how many events the recorded document holds so far.
recorded_events() { jq '.events | length' "$1" 2> /dev/null || echo 0; }

# recorded_count FILE EVENT: how many times the game has run EVENT ("boom", "keyup 37 0"), by
# the record so far.
recorded_count() { jq --arg event "$2" '[.events[] | select(. == $event)] | length' "$1" 2> /dev/null || echo 0; }

# recorded_ended FILE: the record says the game has ended (its game-over box opened).
recorded_ended() { jq -e '.expect.ended == true' "$1" > /dev/null 2>&1; }

# random_releases ROUNDS: real key releases in ROUNDS rounds of one to three keys at random,
# mostly the arrows, some with a modifier held, some of keys the game ignores; each round waits
# until the record ($RECORD) has been written with more since, so they fall among the ticks.
# Once the game has ended there is nothing left to steer. The seed is printed so a failure can
# be rerun with KEY_SEED.
random_releases() {
  local seed=${KEY_SEED:-$(( $(date +%s) % 32768 ))}
  echo "key seed $seed"
  RANDOM=$seed
  local keys=(Left Right Left Right Left Right Up Down a shift+Left ctrl+Right)
  local round n before batch
  grown_since() { [ "$(recorded_events "$RECORD")" -gt "$1" ] || recorded_ended "$RECORD"; }
  for (( round = 0; round < $1; round++ )); do
    batch=()
    for (( n = RANDOM % 3; n >= 0; n-- )); do batch+=("${keys[RANDOM % ${#keys[@]}]}"); done
    before=$(recorded_events "$RECORD")
    xdotool key "${batch[@]}"
    wait_until 10 grown_since "$before" || fail "the record did not grow past $before events after ${batch[*]}"
    ! recorded_ended "$RECORD" || break
  done
}

# recorded_resizes FILE: how many resizes the record holds.
recorded_resizes() { jq '[.events[] | select(startswith("resize"))] | length' "$1" 2> /dev/null || echo 0; }

# ticks_after_resize FILE N: how many ticks the record holds after its Nth resize.
ticks_after_resize() {
  jq --argjson n "$2" '[.events | to_entries[] | select(.value | startswith("resize")) | .key][$n - 1] as $at |
    .events[$at + 1:] | map(select(. == "tick")) | length' "$1"
}

# still_across_resizes FILE CHANGE UNDO: no tick reaches the record across two resizes of the
# window a save interval apart, the only events a paused game records: CHANGE resizes it, and
# once the record holds that, UNDO gives the size back, which the record can only hold a second
# or more later. A game that ran would have ticked there, and its record held it.
still_across_resizes() {
  local file=$1 marks
  marks=$(recorded_resizes "$file")
  resizes_reach() { [ "$(recorded_resizes "$file")" -ge "$1" ]; }
  eval "$2"
  wait_until 10 resizes_reach $(( marks + 1 )) || fail "the resize by '$2' is not recorded"
  eval "$3"
  wait_until 10 resizes_reach $(( marks + 2 )) || fail "the resize by '$3' is not recorded"
  [ "$(ticks_after_resize "$file" $(( marks + 1 )))" = 0 ]
}

# ticks_steady FILE: the game's window ($WID, on X11) one pixel higher and back: no tick reaches
# the record FILE across the two resizes, a save interval apart. The game must have no resize
# of its own still unwritten.
ticks_steady() {
  geometry
  still_across_resizes "$1" "xdotool windowsize '$WID' $WIN_W $(( WIN_H + 1 ))" "xdotool windowsize '$WID' $WIN_W $WIN_H"
}

# paused_while_hidden HIDE SHOW: hides the game's window by the command HIDE and fails unless its
# record ($RECORD) holds no tick run while hidden (across two resizes a second apart, made after
# the hide reached it), then shows it by SHOW and fails unless it ticks again. Wherever the worm
# is, shown or wrapped out of view.
paused_while_hidden() {
  local hidden_at
  eval "$1"
  ticks_steady "$RECORD" || fail "the game ran on while hidden ($(ticks_after_resize "$RECORD" "$(( $(recorded_resizes "$RECORD") - 1 ))") ticks between two resizes)"
  hidden_at=$(recorded_count "$RECORD" tick)
  eval "$2"
  ticked_since() { [ "$(recorded_count "$RECORD" tick)" -gt "$hidden_at" ]; }
  wait_until 10 ticked_since || fail "the game did not move on after restoring"
}
