# The game-over box in the real window takes each kind of input the window has: a key pressed
# (the keypad's Enter, which SDL names apart from Return), a click (press and release) on OK at
# the window's pixels (OK lighter with the pointer over it, darker pressed), and a game
# controller's A or Start each end the game with status 0. Real key and pointer events (XTEST),
# the pointer over the window, with no window manager.
source "$(dirname "$0")/lib.sh"
start_xvfb
box_reference 1
GAME_STDIN="$(dirname "$0")/death_scene_short.json"

# ok_centre: sets OK_X, OK_Y to the middle of the OK button on the screen: centred across the
# box, 14 px above its bottom edge and 28 px high at 96 dpi.
ok_centre() {
  geometry
  OK_X=$(( WIN_X + WIN_W / 2 ))
  OK_Y=$(( WIN_Y + (WIN_H - BOX_H) / 2 + BOX_H - 28 ))
}
# Which keys and clicks dismiss the box, and which leave it up, is the session's rule, tested
# headless; here each kind of input the window takes reaches it.
for way in KP_Enter click; do
  start_game "$SCENE"
  find_window
  wait_until 30 box_up || fail "$way: no game-over box"
  if [ "$way" = click ]; then
    ok_centre
    # OK's face, left of its label: lighter with the pointer over it, darker pressed on it.
    ok_face() { shot "$WORK/ok.png"; [ "$(pixel "$WORK/ok.png" $(( OK_X - WIN_X - 30 )) $(( OK_Y - WIN_Y )))" = "$1" ]; }
    xdotool mousemove "$OK_X" "$OK_Y"
    wait_until 10 ok_face 242,240,232 || fail "OK has no hover face: $(pixel "$WORK/ok.png" $(( OK_X - WIN_X - 30 )) $(( OK_Y - WIN_Y )))"
    xdotool mousedown 1
    wait_until 10 ok_face 200,196,180 || fail "OK has no pressed face: $(pixel "$WORK/ok.png" $(( OK_X - WIN_X - 30 )) $(( OK_Y - WIN_Y )))"
    xdotool mousemove $(( OK_X + 20 )) $(( OK_Y + 5 )) mouseup 1
  else
    xdotool mousemove --window "$WID" 5 5 key "$way"
  fi
  wait_for_exit 10
  [ "$GAME_STATUS" = 0 ] || fail "$way: exit status $GAME_STATUS"
  [ ! -s "$WORK/game.err" ] || fail "$way: stderr: $(head -n 5 "$WORK/game.err")"
done

# A controller, as SDL's virtual joystick in the controller scene, started at the death, the
# pointer away from where OK will be, so the box shows as the reference draws it.
xdotool mousemove 0 0
mkfifo "$WORK/pad"
export PAD_COMMANDS="$WORK/pad"
SENT=0
pad() {
  echo "$1" >&3
  SENT=$(( SENT + 1 ))
  wait_until 10 grep -qx "pad $SENT" "$WORK/game.out" || fail "the controller did not do: $1"
}
for button in a start; do
  SENT=0
  start_game "$CONTROLLER_SCENE"
  exec 3> "$WORK/pad"
  find_window
  pad attach
  drawn_box() { shot "$WORK/box.png" && box_centred "$WORK/box.png"; }
  wait_until 30 drawn_box || fail "$button: no game-over box"
  # Taken in, it ends the game before the program can say so.
  echo "button $button 1" >&3
  wait_for_exit 10
  exec 3>&-
  [ "$GAME_STATUS" = 0 ] || fail "controller $button: exit status $GAME_STATUS"
done
echo "ok: the box dismissed by a key, a click and a controller"
