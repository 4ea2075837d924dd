# While the game-over box is up (no window manager here) the window keeps its last picture with
# the box over it: drawn again after being hidden and shown (what minimising does), and, when the
# window is made larger or smaller, drawn again with the box centred in the new size. No step runs
# meanwhile, and keys released at the window take no effect.
source "$(dirname "$0")/lib.sh"
start_xvfb
game_over_box
xdotool mousemove --window "$WID" 5 5

# The last picture: the parts thrown all over the window, and the box over it.
wait_until 10 settled "$WORK/last.png" || fail "drawn afresh, the window does not show again what it showed with the box up"
read -r w h _ _ <<< "$(pink_box "$WORK/last.png")"
[ "$w" -gt 250 ] && [ "$h" -gt 250 ] || fail "the parts did not fly apart ($w $h)"
# Keys released at the window (the pointer over it, so it has the keys) change nothing: drawn
# afresh after them, it shows the same.
xdotool key Left Right p Up
drawn_afresh_as "$WORK/last.png" ||
  fail "the window changed while the box is up ($(differing "$WORK/last.png" "$WORK/afresh.png") pixels)"

for round in 1 2; do
  xdotool windowunmap --sync "$WID"
  xdotool windowmap --sync "$WID"
  shows_last() { shot "$WORK/now.png"; same_as "$WORK/last.png" "$WORK/now.png"; }
  wait_until 10 shows_last ||
    fail "round $round: the window shows something else ($(differing "$WORK/last.png" "$WORK/now.png") pixels)"
done

# Resized, larger and then smaller (even and odd sizes): the box centred in each. At the screen's
# corner, so the larger window is on screen whole.
xdotool windowmove --sync "$WID" 0 0
for size in "801 603" "400 300"; do
  read -r want_w want_h <<< "$size"
  xdotool windowsize "$WID" "$want_w" "$want_h"
  resized_with_box() { geometry; [ "$WIN_W $WIN_H" = "$want_w $want_h" ] && shot "$WORK/resized.png" && box_centred "$WORK/resized.png"; }
  wait_until 10 resized_with_box || fail "at ${want_w}x$want_h the box is not centred ($WIN_W x $WIN_H, $BOX_DIFFERING pixels differ)"
done
[ "$(wc -l < "$WORK/game.out")" = 1 ] || fail "the box was shown more than once"

# Unmapped, the window lost the keyboard focus; with no window manager nobody gives it back.
xdotool windowfocus --sync "$WID" key Return
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after the box"
echo "ok: window drawn with the box, kept centred"
