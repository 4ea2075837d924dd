# From one tick before a head touches rotten food: the shake, the explosion drawn on screen, the
# game-over box drawn by the game inside its window, centred, pixel for pixel as the game's own
# drawing code makes it at 96 dpi, shown once, and exit status 0 once Return dismisses it.
source "$(dirname "$0")/lib.sh"
start_xvfb
game_over_box

# Behind the box the window shows the last explosion step drawn: parts all over it.
read -r w h x y <<< "$(pink_box "$WORK/box.png")"
[ "$w" -gt 250 ] && [ "$h" -gt 250 ] || fail "the parts did not fly apart ($w $h $x $y)"
[ "$(wc -l < "$WORK/game.out")" = 1 ] || fail "the box was shown more than once"
# No other window: the box is the game's own drawing.
[ "$(xdotool search --all --pid "$GAME_PID" --onlyvisible '' 2>/dev/null | wc -l)" = 1 ] ||
  fail "the game shows more than its one window"

xdotool mousemove --window "$WID" 5 5 key Return
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after the box"
[ ! -s "$WORK/game.err" ] || fail "stderr: $(head -n 5 "$WORK/game.err")"
echo "ok: death sequence"
