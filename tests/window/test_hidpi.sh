# On a 192-dpi screen (Xft.dpi, as desktops set it) everything is twice as large and still sharp:
# the client area, part 0 drawn at its new size, and the counters' text, measured against the
# same game at 96 dpi.
source "$(dirname "$0")/lib.sh"
SCREEN_W=1600 SCREEN_H=1200
start_xvfb

# At 96 dpi, for the text height to compare with.
open_game
geometry
[ "$WIN_W" = 548 ] && [ "$WIN_H" = 415 ] || fail "client at 96 dpi is ${WIN_W}x${WIN_H}"
small_text=$(counter_height "$WORK/drawn.png" 370 45)
[ "$small_text" -ge 5 ] || fail "no counter text at 96 dpi"
"$X_CLOSE" "$WID"
wait_for_exit 10

set_dpi 192
open_game
geometry
[ "$WIN_W" = 1096 ] && [ "$WIN_H" = 830 ] || fail "client at 192 dpi is ${WIN_W}x${WIN_H}, not 1096x830"

cp "$WORK/drawn.png" "$WORK/first.png"
part0_sharp_at_twice "$WORK/first.png"

# The counters' text twice as high as at 96 dpi, give or take the font's hinting.
big_text=$(counter_height "$WORK/first.png" 740 90)
[ "$big_text" -ge $(( 2 * small_text - 2 )) ] && [ "$big_text" -le $(( 2 * small_text + 2 )) ] ||
  fail "counter text is $big_text px high at 192 dpi, $small_text px at 96"

"$X_CLOSE" "$WID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
echo "ok: 192 dpi: client ${WIN_W}x${WIN_H}, part 0 ${h} px inside, text $big_text px (96 dpi: $small_text)"
