# A game controller plugged in while the game runs (SDL's virtual joystick): holding the d-pad's
# right does nothing, releasing it turns the worm right; the left stick flicked right and back
# turns it right again, held out it does nothing yet; the d-pad's left and the stick flicked left
# turn it left; Start pauses and resumes, and the d-pad released while paused does nothing. Up on
# the d-pad does nothing. Unplugged and plugged in again, it works at once. The game's record
# says what it took: after each step, exactly the arrow releases so far; at the end the worm
# heads where those turns lead and the record replays to the same end.
source "$(dirname "$0")/record_lib.sh"
start_xvfb
mkfifo "$WORK/pad"
export PAD_COMMANDS="$WORK/pad"
SCENE=$CONTROLLER_SCENE start_scene controller_start.json --record "$RECORD"
exec 3> "$WORK/pad"
find_game_window

SENT=0
# pad COMMAND...: each command carried out by the program before going on.
pad() {
  local command
  for command in "$@"; do
    echo "$command" >&3
    SENT=$(( SENT + 1 ))
    wait_until 10 grep -qx "pad $SENT" "$WORK/game.out" || fail "the controller did not do: $command"
  done
}

# The arrows' releases the game has taken so far, by its record: "R R L" for Right Right Left.
# The releases of A on the keyboard are the test's marks, left out.
taken() {
  jq -r '[.events[] | select(startswith("keyup") and . != "keyup 65 0") | if . == "keyup 37 0" then "L"
           elif . == "keyup 39 0" then "R" else . end] | join(" ")' "$RECORD" 2> /dev/null
}
# took RELEASES WHAT: the game has taken exactly RELEASES, in order, once its record catches up.
took() {
  is() { [ "$(taken)" = "$1" ]; }
  wait_until 10 is "$1" || fail "$2: the game took \"$(taken)\", not \"$1\""
}
# hold MARKS: anything the controller held meanwhile does has reached the record: a release of
# A on the keyboard (a key the game takes in and ignores), the MARKSth, made after it is
# recorded, and two ticks after that.
hold() {
  xdotool key a
  marked() {
    jq -e '(.events | rindex("keyup 65 0")) as $at | $at != null and (.events[$at:] | map(select(. == "tick")) | length) >= 2' \
      "$RECORD" > /dev/null 2>&1 && [ "$(recorded_count "$RECORD" "keyup 65 0")" = "$1" ]
  }
  wait_until 10 marked "$1" || fail "the release of A ($1 in all) and two ticks after it are not recorded"
}

pad attach
pad "button dpright 1"
hold 1
took "" "d-pad right held"
pad "button dpright 0"
took "R" "d-pad right released"
pad "button dpup 1" "button dpup 0"
pad "axis leftx 30000"
hold 2
took "R" "d-pad up released, then the stick held right"
pad "axis leftx 0"
took "R R" "stick flicked right"
pad "button dpleft 1" "button dpleft 0"
took "R R L" "d-pad left released"
pad "axis leftx -30000" "axis leftx -2000"
took "R R L L" "stick flicked left"

# Start pauses: the veil darkens the background, no tick runs and the picture stands still;
# Start again resumes. The d-pad released while paused is taken by nobody.
pad "button start 1" "button start 0"
dark() { shot "$WORK/veil.png"; [ "$(pixel "$WORK/veil.png" 5 5 | cut -d, -f1)" -lt 150 ]; }
wait_until 5 dark || fail "Start did not pause"
ticks_steady "$RECORD" || fail "the game ticked while paused"
pad "button dpright 1" "button dpright 0"
drawn_afresh_as "$WORK/veil.png" || fail "the game moved on while paused"
pad "button start 1" "button start 0"
light() { [ "$(pixel "$(shot "$WORK/play.png"; echo "$WORK/play.png")" 5 5)" = "236,233,216" ]; }
wait_until 5 light || fail "Start did not resume"

# Unplugged and plugged in again: it works at once.
pad detach attach "button dpleft 1" "button dpleft 0"
took "R R L L L" "a controller plugged in again, the d-pad released while paused having done nothing"
closed_and_replayed "$RECORD"
# East, then right, right, left, left, left: North.
jq -e '.expect.state.PartDir[0] == "North"' "$RECORD" > /dev/null ||
  fail "the worm heads $(jq -c '.expect.state.PartDir[0]' "$RECORD"), not North"
echo "ok: game controller"
