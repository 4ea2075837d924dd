# A game controller plugged in while the game runs (SDL's virtual joystick): holding the d-pad's
# right does nothing, releasing it turns the worm right; the left stick flicked right and back
# turns it right again, held out it does nothing yet; the d-pad's left and the stick flicked left
# turn it left; Start pauses and resumes. Up on the d-pad does nothing. The worm starts at the
# top left heading East and the window is made large at once, so however long a loaded machine
# makes each leg, the worm never reaches an edge, where it would wrap into the strip the window
# does not show.
source "$(dirname "$0")/lib.sh"
start_xvfb
mkfifo "$WORK/pad"
export PAD_COMMANDS="$WORK/pad"
GAME_STDIN="$(dirname "$0")/controller_start.json"
start_game "$CONTROLLER_SCENE"
exec 3> "$WORK/pad"
find_window
xdotool windowmove "$WID" 0 0 windowsize "$WID" 1000 740
large() { geometry; [ "$WIN_X $WIN_Y $WIN_W $WIN_H" = "0 0 1000 740" ]; }
wait_until 10 large || fail "the window was not moved and made larger"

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

LAST=""
look() { shot "$WORK/p.png"; read -r _ _ x y <<< "$(pink_box "$WORK/p.png")"; echo "$x $y"; }
# moving DIR: the worm has moved one step or more towards DIR since the last look, and only so.
moving() {
  local now x0 y0 x1 y1
  now=$(look)
  read -r x0 y0 <<< "$LAST"
  read -r x1 y1 <<< "$now"
  LAST=$now
  case $1 in
    W) [ $(( x0 - x1 )) -ge 20 ] && [ "$y0" = "$y1" ] ;;
    E) [ $(( x1 - x0 )) -ge 20 ] && [ "$y0" = "$y1" ] ;;
    N) [ $(( y0 - y1 )) -ge 20 ] && [ "$x0" = "$x1" ] ;;
    S) [ $(( y1 - y0 )) -ge 20 ] && [ "$x0" = "$x1" ] ;;
  esac
}
heads() { LAST=$(look); wait_until 5 moving "$1" || fail "$2: not heading $1 ($LAST)"; }
# still DIR WHAT: for half a second every step is towards DIR.
still() {
  local until=$(( $(date +%s%N) + 500000000 ))
  LAST=$(look)
  while [ "$(date +%s%N)" -lt "$until" ]; do
    sleep 0.2
    moving "$1" || fail "$2: turned while held ($LAST)"
  done
}

pad attach
heads E "at the start"
pad "button dpright 1"
still E "d-pad right held"
pad "button dpright 0"
heads S "d-pad right released"
pad "button dpup 1" "button dpup 0"
heads S "d-pad up released"
pad "axis leftx 30000"
still S "stick held right"
pad "axis leftx 0"
heads W "stick flicked right"
pad "button dpleft 1" "button dpleft 0"
heads S "d-pad left released"
pad "axis leftx -30000" "axis leftx -2000"
heads E "stick flicked left"

# Start pauses: nothing moves, and the veil darkens the background; Start again resumes.
pad "button start 1" "button start 0"
dark() { shot "$WORK/veil.png"; [ "$(pixel "$WORK/veil.png" 5 5 | cut -d, -f1)" -lt 150 ]; }
wait_until 5 dark || fail "Start did not pause"
pad "button dpright 1" "button dpright 0"
sleep 0.5
shot "$WORK/later.png"
[ "$(compare -metric AE "$WORK/veil.png" "$WORK/later.png" /dev/null 2>&1)" = 0 ] ||
  fail "the game moved on while paused"
pad "button start 1" "button start 0"
light() { [ "$(pixel "$(shot "$WORK/play.png"; echo "$WORK/play.png")" 5 5)" = "236,233,216" ]; }
wait_until 5 light || fail "Start did not resume"
heads E "resumed, the d-pad released while paused having done nothing"

# Unplugged and plugged in again: it works at once.
pad detach attach "button dpleft 1" "button dpleft 0"
heads N "a controller plugged in again"
echo "ok: game controller"
