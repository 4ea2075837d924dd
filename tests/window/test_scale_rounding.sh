# At 144 dpi (1.5x) a part is 40.5 px: parts that touch in twips must still touch on screen, with
# neither a gap nor an overlap, the same at every joint, in a row and in a column alike.
source "$(dirname "$0")/lib.sh"
start_xvfb
set_dpi 144
# Ten parts in a row from 3000,3000 twips and ten in a column from 1000,2000, standing still.
open_scene row_of_parts.json
geometry
[ "$WIN_W" = 822 ] && [ "$WIN_H" = 623 ] || fail "client at 144 dpi is ${WIN_W}x${WIN_H}, not 822x623"
shot "$WORK/rows.png"

# line FILE GEOMETRY: the pixels of a one-pixel-wide or -high strip as classes, run-length
# encoded: B background, P pink inside, D dark outline, O anything else; e.g. "B12 D2 P36 ...".
line() {
  convert "$1" -crop "$2" +repage -depth 8 txt:- | awk -F'[()]' 'NR > 1 {
      split($2, c, ","); r = c[1] + 0; g = c[2] + 0; b = c[3] + 0
      if (r == 236 && g == 233 && b == 216) k = "B"
      else if (r == 255 && g == 128 && b == 128) k = "P"
      else if (r + g + b < 150) k = "D"
      else k = "O"
      if (k == last) n++; else { if (last != "") printf "%s%d ", last, n; last = k; n = 1 }
    } END { printf "%s%d\n", last, n }'
}

# expect_joints RUNS FIRST: the runs from FIRST px on are ten parts, each an outline of 2 px, its
# inside and 2 px again, starting at round(FIRST + 40.5 k): so every joint is exactly 4 dark px,
# there is no background inside, and no part is shifted by a pixel.
expect_joints() {
  local runs=($1) first=$2 at=0 k=0 run
  for run in "${runs[@]}"; do
    local kind=${run:0:1} length=${run:1}
    if [ "$kind" = D ]; then
      local edge=$(( (first * 2 + 81 * k + 1) / 2 ))  # floor(first + 40.5 k + 0.5)
      local want=$(( k == 0 || k == 10 ? 2 : 4 ))
      local start=$(( k == 0 ? edge : edge - 2 ))
      [ "$at" = "$start" ] && [ "$length" = "$want" ] ||
        fail "joint $k: $length dark px at $at, not $want at $start (runs: $1)"
      k=$(( k + 1 ))
    elif [ "$kind" != B ] || { [ "$k" -gt 0 ] && [ "$k" -lt 11 ]; }; then
      [ "$kind" = P ] && [ "$k" -gt 0 ] && [ "$k" -lt 11 ] || fail "$kind$length at $at (runs: $1)"
    fi
    at=$(( at + length ))
  done
  [ "$k" = 11 ] || fail "$k outlines, not 11 (runs: $1)"
}

# (the row is read right of the column, which it would cross)
expect_joints "$(line "$WORK/rows.png" "$(( WIN_W - 250 ))x1+250+320")" 50
expect_joints "$(line "$WORK/rows.png" "1x${WIN_H}+120+0")" 200

"$X_CLOSE" "$WID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
echo "ok: 144 dpi: parts touch at every joint, in a row and a column"
