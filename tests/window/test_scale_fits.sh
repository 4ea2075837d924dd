# A resolution set far too high for the screen (GDK_SCALE=10, Xft.dpi: 960) does not open a
# window many times the screen's size: the scale is cut to the largest at which the window fits
# the screen, said in one line, and the game plays at that scale.
source "$(dirname "$0")/lib.sh"
SCREEN_W=1280 SCREEN_H=1024
start_xvfb
LINE="squirmaloo: the window at 960 dpi would not fit the screen's 1280x1024 usable area: drawn at 221 dpi"

for how in GDK_SCALE Xft.dpi; do
  if [ "$how" = GDK_SCALE ]; then export GDK_SCALE=10; else unset GDK_SCALE; set_dpi 960; fi
  open_game
  geometry
  # 221 dpi: the client is 8220 by 6225 twips, 1262 by 955 px.
  [ "$WIN_W" = 1262 ] && [ "$WIN_H" = 955 ] || fail "$how: client is ${WIN_W}x${WIN_H} on a ${SCREEN_W}x${SCREEN_H} screen"
  [ "$(wc -l < "$WORK/game.err")" = 1 ] && grep -qxF "$LINE" "$WORK/game.err" ||
    fail "$how: stderr is: $(cat "$WORK/game.err")"
  "$X_CLOSE" "$WID"
  wait_for_exit 10
  [ "$GAME_STATUS" = 0 ] || fail "$how: exit status $GAME_STATUS"
done
echo "ok: a resolution too high for the screen is cut to 221 dpi, said in one line"
