# While the game-over box is open (no window manager here): the game's window keeps its last
# picture, drawn again after being hidden and shown (what minimising does), with the box kept in
# front; no handler runs meanwhile; and the box has the keyboard focus, so a plain Return, with
# the pointer elsewhere, dismisses it.
source "$(dirname "$0")/lib.sh"
start_xvfb
GAME_STDIN="$(dirname "$0")/death_scene_short.json"
start_game "$DEATH_SCENE"
find_window
wait_until 30 sh -c "xwininfo -name Squirmaloo > /dev/null 2>&1" || fail "no message box"
# Off both windows, so the pointer gives no window the keys.
xdotool mousemove 0 0

# The last picture: the parts thrown all over the window, and the box over it.
wait_until 10 settled "$WORK/last.png" || fail "the window keeps changing while the box is open"
read -r w h _ _ <<< "$(pink_box "$WORK/last.png")"
[ "$w" -gt 250 ] && [ "$h" -gt 250 ] || fail "the parts did not fly apart ($w $h)"

for round in 1 2; do
  xdotool windowunmap --sync "$WID"
  sleep 0.3
  xdotool windowmap --sync "$WID"
  shows_last() { shot "$WORK/now.png"; same_as "$WORK/last.png" "$WORK/now.png"; }
  wait_until 10 shows_last ||
    fail "round $round: the window shows something else ($(differing "$WORK/last.png" "$WORK/now.png") pixels)"
done
# Keys released at the game's window meanwhile take no effect, and no further step runs.
xdotool key --window "$WID" Left Right p
sleep 0.5
shot "$WORK/later.png"
same_as "$WORK/last.png" "$WORK/later.png" || fail "the window changed while the box is open"
[ "$(wc -l < "$WORK/game.out")" = 1 ] || fail "the box was shown more than once"

xdotool key Return
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after the box"
echo "ok: window drawn behind the box, Return to the box"
