# A flood of key releases, dozens to a tick: every one reaches the game in order (1000 times Left
# then Right turn the worm back and forth, so one Right after them turns it from West to North),
# the game stays responsive and closes when asked, and its memory stays flat. The keys come 4 ms
# apart and alternate: closer together, X and SDL merge some presses and releases (SDL takes a
# release followed at once by a press of the same key for autorepeat); no finger is that fast.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_game
find_window

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$GAME_PID/status"; }
before_kb=$(rss_kb)
xdotool key --delay 4 --repeat 1000 Left Right
xdotool key Right
# The flood takes a few ticks to go through; once it has, the worm's next move is straight up.
box_now() { shot "$WORK/now.png"; pink_box "$WORK/now.png"; }
heading_north() {
  read -r _ _ x0 y0 <<< "$(box_now)"
  moved() { read -r _ _ x1 y1 <<< "$(box_now)"; [ "$x1 $y1" != "$x0 $y0" ]; }
  wait_until 10 moved && [ "$x1" = "$x0" ] && [ "$y1" -lt "$y0" ]
}
wait_until 30 heading_north || fail "after the flood and Right the worm does not head North ($x0 $y0 -> $x1 $y1)"
after_kb=$(rss_kb)
[ "$after_kb" -lt $(( before_kb + 20480 )) ] || fail "memory grew from $before_kb kB to $after_kb kB"
"$X_CLOSE" "$WID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
echo "ok: key flood (memory $before_kb kB before, $after_kb kB after)"
