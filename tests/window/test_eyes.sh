# Eyes on the heads, in the real window at 96, 120 and 144 dpi: four one-part worms heading North,
# East, South and West (standing still) and one part that is no head. Each head shows dark eyes
# in the half of its inside towards its heading and none in the other half; the part that is no
# head shows none.
source "$(dirname "$0")/lib.sh"
start_xvfb

# dark_in FILE LEFT TOP SIZE HALF: the dark pixels of one half (north, east, south, west) of the
# inside of a part at LEFT,TOP twips, SIZE twips square, its outline and a margin left out. T2 is
# twice the twips per pixel (30 at 96 dpi, 24 at 120, 20 at 144), so the sums stay whole.
px() { echo $(( ($1 * 4 + T2) / (2 * T2) )); }
dark_in() {
  local x0 y0 x1 y1 inset w h
  x0=$(px "$2"); y0=$(px "$3"); x1=$(px $(( $2 + $4 ))); y1=$(px $(( $3 + $4 )))
  inset=$(( 3 * 30 / T2 + 1 ))
  x0=$(( x0 + inset )); y0=$(( y0 + inset )); x1=$(( x1 - inset )); y1=$(( y1 - inset ))
  w=$(( x1 - x0 )); h=$(( y1 - y0 ))
  case $5 in
    north) dark_pixels "$1" "$x0" "$y0" "$w" $(( h / 2 )) ;;
    south) dark_pixels "$1" "$x0" $(( y0 + (h + 1) / 2 )) "$w" $(( h / 2 )) ;;
    west) dark_pixels "$1" "$x0" "$y0" $(( w / 2 )) "$h" ;;
    east) dark_pixels "$1" $(( x0 + (w + 1) / 2 )) "$y0" $(( w / 2 )) "$h" ;;
  esac
}
opposite() { case $1 in north) echo south ;; south) echo north ;; east) echo west ;; west) echo east ;; esac; }

for dpi in 96 120 144; do
  set_dpi "$dpi"
  open_scene four_heads.json
  shot "$WORK/heads.png"
  kill -KILL "$GAME_PID"; wait "$GAME_PID" 2> /dev/null || true; GAME_PID=""
  T2=$(( 2 * 1440 / dpi ))
  left=(1500 3000 1500 3000)
  top=(1500 1500 3000 3000)
  heading=(north east south west)
  for i in 0 1 2 3; do
    ahead=$(dark_in "$WORK/heads.png" "${left[i]}" "${top[i]}" 405 "${heading[i]}")
    behind=$(dark_in "$WORK/heads.png" "${left[i]}" "${top[i]}" 405 "$(opposite "${heading[i]}")")
    [ "$ahead" -ge 4 ] && [ "$behind" = 0 ] ||
      fail "$dpi dpi: the head heading ${heading[i]} has $ahead dark pixels ahead and $behind behind"
  done
  for half in north south; do
    [ "$(dark_in "$WORK/heads.png" 4500 3000 405 "$half")" = 0 ] || fail "$dpi dpi: the part that is no head has eyes"
  done
done
echo "ok: eyes on every head, towards its heading, at three scales"
