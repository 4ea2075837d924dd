# On a 192-dpi screen the game-over box is drawn twice as large and sharp, pixel for pixel as
# the game's own drawing code makes it at twice its 96-dpi size, centred in the window: with no
# window manager, and under openbox, where Return dismisses it and the game exits 0. At 144 dpi
# it is drawn one and a half times as large, the same way.
source "$(dirname "$0")/lib.sh"
SCREEN_W=1600 SCREEN_H=1200
start_xvfb
set_dpi 192
box_reference 2
[ "$BOX_H" -gt 170 ] || fail "the reference box is $BOX_W x $BOX_H at 192 dpi"
for manager in none openbox; do
  if [ "$manager" = openbox ]; then
    start_openbox
  fi
  open_scene death_scene_short.json
  geometry
  [ "$WIN_W" = 1096 ] && [ "$WIN_H" = 830 ] || fail "$manager: client at 192 dpi is ${WIN_W}x${WIN_H}"
  wait_until 30 box_up || fail "$manager: no game-over box centred at 192 dpi ($BOX_DIFFERING pixels differ)"
  xdotool mousemove --window "$WID" 5 5 key Return
  wait_for_exit 10
  [ "$GAME_STATUS" = 0 ] || fail "$manager: exit status $GAME_STATUS after the box"
done
kill "$WM_PID"
wait "$WM_PID" 2>/dev/null || true

set_dpi 144
box_reference 1.5
open_scene death_scene_short.json
geometry
[ "$WIN_W" = 822 ] || fail "client at 144 dpi is ${WIN_W}x${WIN_H}"
wait_until 30 box_up || fail "no game-over box centred at 144 dpi ($BOX_DIFFERING pixels differ)"
"$X_CLOSE" "$WID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "at 144 dpi: exit status $GAME_STATUS after closing with the box up"
echo "ok: the box at 192 and 144 dpi"
