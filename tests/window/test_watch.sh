# A real game, recorded by the game itself, watched in the window at 64x: the watch takes the
# speed keys, draws its progress bar along the bottom, and ends with the verdict in the box
# ("replays to its recorded end"), which Return dismisses with status 0. Nothing pressed while
# watching reaches the record, which the watch never writes.
source "$(dirname "$0")/record_lib.sh"
start_xvfb
open_game "$GAME" --record "$RECORD"
random_releases 4
wait_until 10 sh -c "[ \$(jq '[.events[] | select(. == \"tick\")] | length' '$RECORD') -ge 12 ]" ||
  fail "the game did not tick"
closed_and_replayed "$RECORD"
before=$(sha256sum < "$RECORD")
events=$(recorded_events "$RECORD")

start_game "$SCENE" --watch "$RECORD"
find_window
# The bar: the track's dark grey along the bottom row.
bar_shown() { shot "$WORK/bar.png"; geometry; [ "$(pixel "$WORK/bar.png" $(( WIN_W - 3 )) $(( WIN_H - 2 )))" != "236,233,216" ]; }
wait_until 10 bar_shown || fail "no progress bar along the bottom"
for _ in 1 2 3 4 5 6; do xdotool key bracketright; done
wait_until 30 grep -q "^message box: " "$WORK/game.out" || fail "the watch did not reach its end"
grep -qx "message box: replays to its recorded end ($events events)" "$WORK/game.out" ||
  fail "the verdict: $(cat "$WORK/game.out")"
# The box's face, drawn in the middle of the window.
box_face() {
  shot "$WORK/verdict.png"
  [ "$(convert "$WORK/verdict.png" -fill black +opaque "rgb(250,249,245)" -fill white -opaque "rgb(250,249,245)" \
       -colorspace gray -format '%[fx:round(mean*w*h)]' info:)" -gt 3000 ]
}
wait_until 10 box_face || fail "the verdict's box is not drawn"
xdotool key Return
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
[ "$(sha256sum < "$RECORD")" = "$before" ] || fail "the watch changed the record"
echo "ok: a recorded game of $events events watched to its verdict"
