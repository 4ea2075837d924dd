# With no font known to fontconfig the game still runs; the counters are not drawn, and stderr
# says why, once.
source "$(dirname "$0")/lib.sh"
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' > "$WORK/fonts.conf"
export FONTCONFIG_FILE="$WORK/fonts.conf"
start_xvfb
open_game
for left in 32 56 104; do
  [ "$(dark_pixels "$WORK/drawn.png" "$left" 384 17 17)" = 0 ] || fail "a counter is drawn at x=$left"
done
wait_until 10 worm_has_grown || fail "the game did not go on"
"$X_CLOSE" "$WID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
[ "$(grep -c 'font' "$WORK/game.err")" = 1 ] && grep -q '^squirmaloo: .*counters not shown' "$WORK/game.err" ||
  fail "stderr: $(cat "$WORK/game.err")"
echo "ok: without a font"
