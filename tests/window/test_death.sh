# From one tick before a head touches rotten food: the shake, the explosion drawn on screen, the
# game-over box with its exact text over the game's window, and exit status 0 once it is dismissed.
source "$(dirname "$0")/lib.sh"
start_xvfb
GAME_STDIN="$(dirname "$0")/death_scene_short.json"
start_game "$DEATH_SCENE"
find_window
geometry
game_x=$WIN_X game_y=$WIN_Y game_w=$WIN_W game_h=$WIN_H

# SDL makes the box at the screen's corner, then moves it into place and maps it: only a box on
# screen is where it stays.
box_open() { xwininfo -name Squirmaloo > "$WORK/box" 2>/dev/null && grep -q "Map State: IsViewable" "$WORK/box"; }
wait_until 30 box_open || fail "no message box"
BOX=$(awk '/Window id:/ {print $4}' "$WORK/box")

# While the box is open the window shows the last explosion step drawn: parts all over it.
shot "$WORK/exploded.png"
read -r w h x y <<< "$(pink_box "$WORK/exploded.png")"
[ "$w" -gt 250 ] && [ "$h" -gt 250 ] || fail "the parts did not fly apart ($w $h $x $y)"

grep -qxF "message box: Squirmaloo | Game Over. 'That didn't taste very nice...'" "$WORK/game.out" ||
  fail "message: $(cat "$WORK/game.out")"
[ "$(wc -l < "$WORK/game.out")" = 1 ] || fail "the box was shown more than once"

box_x=$(awk '/Absolute upper-left X/ {print $4}' "$WORK/box")
box_y=$(awk '/Absolute upper-left Y/ {print $4}' "$WORK/box")
box_w=$(awk '/^ *Width:/ {print $2}' "$WORK/box")
box_h=$(awk '/^ *Height:/ {print $2}' "$WORK/box")
offset=$(( (box_x + box_w / 2) - (game_x + game_w / 2) ))
[ "$offset" -ge -2 ] && [ "$offset" -le 2 ] || fail "box not centred on the game (off by $offset px)"
[ "$box_y" -gt "$game_y" ] && [ $(( box_y + box_h )) -lt $(( game_y + game_h )) ] ||
  fail "box not over the game window"

xdotool key --window "$BOX" Return
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after the box"
echo "ok: death sequence"
