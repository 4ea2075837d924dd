# On Wayland the game-over box is shown (zenity, started by the game) over the exploded
# worms and dismissed with Return, after which the game ends with 0. Whether the player
# dismisses it, the game is killed, or SIGTERM asks it to end, the box goes with the game.
source "$(dirname "$0")/weston.sh"
start_weston
GAME_STDIN="$(dirname "$0")/death_scene_short.json"
BOX_FACE="246,245,244"  # the face of zenity's dialog

# box_up: the game has started zenity and weston shows a dialog; sets BOX_PID.
box_up() {
  BOX_PID=$(pgrep -P "$GAME_PID" -x zenity) || return 1
  import -window root "$WORK/box.png"
  local face
  face=$(convert "$WORK/box.png" -fill black -fuzz 0 +opaque "rgb($BOX_FACE)" -fill white \
         -opaque "rgb($BOX_FACE)" -colorspace gray -format '%[fx:round(mean*w*h)]' info:)
  [ "$face" -gt 10000 ]
}
box_gone() { ! kill -0 "$BOX_PID" 2>/dev/null; }

death_with_box() {
  start_game_on_wayland "$DEATH_SCENE"
  find_wayland_window
  wait_until 30 box_up || fail "no game-over box shown"
}

death_with_box
grep -qxF "message box: Squirmaloo | Game Over. 'That didn't taste very nice...'" "$WORK/game.out" ||
  fail "message: $(cat "$WORK/game.out")"
# The box has the keyboard: Return presses its OK button.
xdotool key Return
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after the box"
wait_until 10 box_gone || fail "the box outlived the game"
[ ! -s "$WORK/game.err" ] || fail "stderr: $(head -n 5 "$WORK/game.err")"

death_with_box
kill -KILL "$GAME_PID"
wait_until 10 box_gone || fail "the box outlived the killed game"
wait_for_exit 10

death_with_box
kill -TERM "$GAME_PID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after SIGTERM with the box up"
wait_until 10 box_gone || fail "the box outlived the game ended by SIGTERM"
echo "ok: on Wayland: the game-over box, and nothing left behind"
