# Real key events: pressing and holding does nothing, Up does nothing, releasing Right turns the
# worm from West to North.
source "$(dirname "$0")/lib.sh"
start_xvfb
open_game

xdotool keydown Up keyup Up
xdotool keydown Right
sleep 0.5  # two ticks or more with the key held down
shot "$WORK/held.png"
read -r w h x y <<< "$(pink_box "$WORK/held.png")"
[ "$h" -le 28 ] && [ "$y" -ge 175 ] || fail "the worm turned before the key was released ($w $h $x $y)"

xdotool keyup Right
heading_north() {
  shot "$WORK/turned.png"
  read -r _ _ _ top <<< "$(pink_box "$WORK/turned.png")"
  [ "$top" -lt 160 ] && [ "$top" -gt 0 ]
}
wait_until 10 heading_north || fail "the worm did not turn north after the release"
echo "ok: steering"
