# The hidden strip: a worm travelling East below the client area (its Top between the client's
# height and the window's outer Height) and a food right of it are both out of view. Each shows
# as a mark in its own hue on the client edge, at its column or row, standing out from the
# background by at least 3:1 (WCAG's contrast for graphics, reckoned here from the pixels shown),
# and the worm's mark follows it along the bottom edge.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_scene hidden_strip.json
find_game_window

# span FILE X Y W H COLOUR: "start length" of the pixels near COLOUR in the region, or "0 0".
span() {
  local box
  box=$(convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -fill black -fuzz 4% +opaque "$6" \
        -fill white -opaque "$6" -format '%@' info: 2>/dev/null)
  if [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && [ "${BASH_REMATCH[1]}" -gt 1 ]; then
    echo "${BASH_REMATCH[3]} ${BASH_REMATCH[1]} ${BASH_REMATCH[4]} ${BASH_REMATCH[2]}"
  else
    echo "0 0 0 0"
  fi
}
# Worm pink (255,128,128) darkened in its hue to stand out from the background (236,233,216);
# fresh red stands out as it is.
WORM_MARK='rgb(203,102,102)'
FOOD_MARK='rgb(255,0,0)'
# contrast RGB RGB: the WCAG contrast of two "r,g,b" colours, times 100.
contrast() {
  awk -v a="$1" -v b="$2" 'function lin(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
    function lum(s,  p) { split(s, p, ","); return 0.2126 * lin(p[1]) + 0.7152 * lin(p[2]) + 0.0722 * lin(p[3]) }
    BEGIN { x = lum(a); y = lum(b); if (x < y) { t = x; x = y; y = t }; printf "%d\n", 100 * (x + 0.05) / (y + 0.05) }'
}

marked() {
  shot "$WORK/now.png"
  read -r worm_x worm_len _ worm_deep <<< "$(span "$WORK/now.png" 0 $(( WIN_H - 10 )) "$WIN_W" 10 "$WORM_MARK")"
  read -r food_y food_len _ food_deep <<< "$(span "$WORK/now.png" $(( WIN_W - 10 )) 0 10 "$WIN_H" "$FOOD_MARK" |
    awk '{print $3, $4, $1, $2}')"
  [ "$worm_len" -gt 0 ] && [ "$food_len" -gt 0 ]
}
wait_until 30 marked || fail "no marks on the edges ($worm_x $worm_len / $food_y $food_len)"
[ "$(pink_pixels "$WORK/now.png")" = 0 ] || fail "the worm is in view"
# One part is 27 pixels; the marks are a few pixels deep, at the shapes' column and row.
[ "$worm_len" -ge 24 ] && [ "$worm_len" -le 29 ] && [ "$worm_deep" -le 5 ] ||
  fail "worm mark $worm_len long, $worm_deep deep"
[ "$food_y" -ge 65 ] && [ "$food_y" -le 68 ] && [ "$food_len" -ge 16 ] && [ "$food_len" -le 18 ] &&
  [ "$food_deep" -le 5 ] || fail "food mark at row $food_y, $food_len long, $food_deep deep"
background=$(pixel "$WORK/now.png" 5 5)
for at in "$(( worm_x + worm_len / 2 )) $(( WIN_H - 2 ))" "$(( WIN_W - 2 )) $(( food_y + food_len / 2 ))"; do
  # shellcheck disable=SC2086
  shown=$(pixel "$WORK/now.png" $at)
  [ "$(contrast "$shown" "$background")" -ge 300 ] ||
    fail "the mark at $at ($shown) stands out from the background ($background) by less than 3:1"
done
first_x=$worm_x
# The worm heads East, one part a tick: the mark follows.
followed() { marked && [ "$worm_x" -ge $(( first_x + 26 )) ]; }
wait_until 10 followed || fail "the worm's mark did not follow it ($first_x -> $worm_x)"
echo "ok: hidden strip"
