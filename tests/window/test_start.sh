# The game's window: caption, client size, centred, food 0, part 0 and the counters drawn,
# and part 0 moving left tick by tick.
source "$(dirname "$0")/lib.sh"
start_xvfb
open_game

[ "$(xdotool getwindowname "$WID")" = "$CAPTION" ] || fail "caption"
geometry
[ "$WIN_W" = 548 ] && [ "$WIN_H" = 415 ] || fail "client area is ${WIN_W}x${WIN_H}, not 548x415"
[ $(( WIN_X - (SCREEN_W - 548) / 2 )) -ge -1 ] && [ $(( WIN_X - (SCREEN_W - 548) / 2 )) -le 1 ] &&
  [ $(( WIN_Y - (SCREEN_H - 415) / 2 )) -ge -1 ] && [ $(( WIN_Y - (SCREEN_H - 415) / 2 )) -le 1 ] ||
  fail "window at $WIN_X,$WIN_Y is not centred"

# Part 0 starts at 3720,2640 twips = 248,176 px, 27 px square, and steps 27 px left each tick.
# The first frozen screenshot that showed the worm, as early in the game as can be.
cp "$WORK/drawn.png" "$WORK/first.png"
read -r w h x y <<< "$(pink_box "$WORK/first.png")"
[ "$w" -gt 0 ] || fail "no worm on screen"
[ "$y" -ge 175 ] && [ "$y" -le 178 ] && [ "$h" -ge 24 ] && [ "$h" -le 28 ] || fail "worm box $w $h $x $y"
ticks=$(( (248 - x + 13) / 27 ))
[ $(( (248 - x + 27 * 20) % 27 )) -le 2 ] || [ $(( (248 - x + 27 * 20) % 27 )) -ge 25 ] ||
  fail "part 0 at x=$x is not a whole number of steps from 248"
[ "$(pixel "$WORK/first.png" $(( x + 13 )) 189)" = "255,128,128" ] || fail "part 0 is not worm pink"
if [ "$ticks" -lt 3 ]; then
  # Food 0 at 2400,2760 twips = 160,184 px, 17 px round; eaten at the third tick.
  [ "$(pixel "$WORK/first.png" 168 192)" = "255,0,0" ] || fail "food 0 is not red"
fi
# The counters Parts, Worms and Foodnum at 32, 56 and 104 px along the bottom.
for left in 32 56 104; do
  [ "$(dark_pixels "$WORK/first.png" "$left" 384 17 17)" -gt 3 ] || fail "no counter text at x=$left"
done

moved_left() {
  shot "$WORK/later.png"
  read -r _ _ later_x _ <<< "$(pink_box "$WORK/later.png")"
  [ "$later_x" -lt "$x" ]
}
wait_until 10 moved_left || fail "part 0 did not move left"
echo "ok: window, pixels and movement"
