# The window resizes but never below 100 x 100 pixels, and the wrap limits follow its size at once:
# in the smallest window the worm, far below the new limit, wraps to the top edge.
source "$(dirname "$0")/lib.sh"
start_xvfb
open_game

size_is() { geometry; [ "$WIN_W" = "$1" ] && [ "$WIN_H" = "$2" ]; }
xdotool windowsize "$WID" 700 500
wait_until 10 size_is 700 500 || fail "window is ${WIN_W}x${WIN_H}, not 700x500"
xdotool windowsize "$WID" 40 30
wait_until 10 size_is 100 100 || fail "window shrank to ${WIN_W}x${WIN_H}, below 100x100"

on_top_edge() {
  shot "$WORK/small.png"
  read -r w _ x y <<< "$(pink_box "$WORK/small.png")"
  [ "$w" -gt 0 ] && [ "$y" -le 2 ]
}
wait_until 10 on_top_edge || fail "the worm did not wrap within the small window"

xdotool windowsize "$WID" 548 415
wait_until 10 size_is 548 415 || fail "window did not grow back"
kill -0 "$GAME_PID" || fail "the game died"
echo "ok: resizing"
