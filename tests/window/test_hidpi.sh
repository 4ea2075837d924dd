# On a 192-dpi screen (Xft.dpi, as desktops set it) everything is twice as large and still sharp:
# the client area, part 0 drawn at its new size, and the counters' text, measured against the
# same game at 96 dpi.
source "$(dirname "$0")/lib.sh"
SCREEN_W=1600 SCREEN_H=1200
start_xvfb

# counter_height FILE Y H: the height of the counters' text in the band of the client area.
counter_height() {
  read -r _ h _ _ <<< "$(dark_box "$1" 0 "$2" 300 "$3")"
  echo "$h"
}

# At 96 dpi, for the text height to compare with.
start_game
find_window
geometry
[ "$WIN_W" = 548 ] && [ "$WIN_H" = 415 ] || fail "client at 96 dpi is ${WIN_W}x${WIN_H}"
small_text=$(counter_height "$WORK/drawn.png" 370 45)
[ "$small_text" -ge 5 ] || fail "no counter text at 96 dpi"
"$X_CLOSE" "$WID"
wait_for_exit 10

set_dpi 192
start_game
find_window
geometry
[ "$WIN_W" = 1096 ] && [ "$WIN_H" = 830 ] || fail "client at 192 dpi is ${WIN_W}x${WIN_H}, not 1096x830"

# Part 0 at 3720,2640 twips is 496,352 px and 54 px square: its pink inside, within a 2-px
# outline, is 50 px high from y=354. It moves left 54 px a tick.
cp "$WORK/drawn.png" "$WORK/first.png"
read -r w h x y <<< "$(pink_box "$WORK/first.png")"
[ "$y" -ge 353 ] && [ "$y" -le 355 ] && [ "$h" -ge 49 ] && [ "$h" -le 51 ] || fail "part 0's pink box $w $h $x $y"
step=$(( (x - 498 + 54 * 20) % 54 ))
[ "$step" -le 1 ] || [ "$step" -ge 53 ] || fail "part 0's inside at x=$x is not a whole number of 54-px steps from 498"

# A sharp edge: along the middle of part 0, background, then the dark outline, then pink, with
# no blur between them.
middle=$(( y + h / 2 ))
[ "$(pixel "$WORK/first.png" $(( x - 3 )) "$middle")" = "236,233,216" ] || fail "no background left of part 0"
for dx in 2 1; do
  read -r r g b <<< "$(pixel "$WORK/first.png" $(( x - dx )) "$middle" | tr , ' ')"
  [ $(( r + g + b )) -lt 150 ] || fail "the outline $dx px left of the inside is not dark ($r,$g,$b)"
done
[ "$(pixel "$WORK/first.png" "$x" "$middle")" = "255,128,128" ] || fail "the inside does not start sharp"

# Drawn at its new size, not a 27-px figure stretched: halving then doubling the pixels does not
# give the same picture back (a stretched one would, pixel for pixel, when aligned).
convert "$WORK/first.png" -crop "58x58+$(( x - 4 ))+$(( y - 4 ))" +repage "$WORK/part.png"
convert "$WORK/part.png" -sample 50% -sample 200% "$WORK/blown.png"
changed=$(compare -metric AE "$WORK/part.png" "$WORK/blown.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 20 ] || fail "part 0 looks stretched from half its size ($changed pixels differ)"

# The counters' text twice as high as at 96 dpi, give or take the font's hinting.
big_text=$(counter_height "$WORK/first.png" 740 90)
[ "$big_text" -ge $(( 2 * small_text - 2 )) ] && [ "$big_text" -le $(( 2 * small_text + 2 )) ] ||
  fail "counter text is $big_text px high at 192 dpi, $small_text px at 96"

"$X_CLOSE" "$WID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
echo "ok: 192 dpi: client ${WIN_W}x${WIN_H}, part 0 ${h} px inside, text $big_text px (96 dpi: $small_text)"
