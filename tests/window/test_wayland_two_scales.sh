# On Wayland with two outputs, of scale 1 and of scale 2, a game shown on the scale-1 output is
# drawn at one pixel to the point: SDL starts with the larger scale and learns the output's once
# the window is shown there, and the drawing follows (the whole picture, part 0 at 27 px, the
# counters), instead of a scale-2 picture of which only a quarter fits.
source "$(dirname "$0")/weston.sh"
SCREEN_W=2400 SCREEN_H=1200
WESTON_OUTPUTS='[output]
name=screen0
mode=800x600
scale=1
[output]
name=screen1
mode=800x600
scale=2'
start_weston
# Both outputs' X windows open at 0,0: the scale-2 one goes to the right of the other, and the
# pointer onto the scale-1 one, where weston then places the new window.
screen1=$(xwininfo -root -children | awk '/Weston Compositor - screen1/ {print $1}')
xdotool windowmove "$screen1" 800 0
xdotool mousemove 10 10
start_game_on_wayland

# shown_at_one: the client area, on the scale-1 output, at its size there, with part 0's pink
# inside 25 px high (27 px within a 1-px outline) and the counters' text at the bottom.
shown_at_one() {
  client_shot "$WORK/client.png" || return 1
  [ "$WIN_W" = 548 ] && [ "$WIN_H" = 415 ] && [ $(( WIN_X + WIN_W )) -le 800 ] || return 1
  read -r _ h _ _ <<< "$(pink_box "$WORK/client.png")"
  [ "$h" -ge 24 ] && [ "$h" -le 26 ] && [ "$(counter_height "$WORK/client.png" 370 45)" -ge 5 ]
}
wait_until 20 shown_at_one ||
  fail "on the scale-1 output: client ${WIN_W}x${WIN_H} at $WIN_X, part 0 ${h:-no} px high"

kill -TERM "$GAME_PID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after SIGTERM"
echo "ok: on Wayland, shown on the scale-1 of two outputs, drawn at its scale"
