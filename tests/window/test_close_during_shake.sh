# Closing the window while the worms shake ends the game: status 0, no explosion run to its end,
# no box. The shake runs all its passes inside one handler, here over 32767 stacked parts, so the
# close sent at the first frame arrives during it (or at the latest in the explosion's first
# steps); part 0 starts far below the window, so the box would be seconds away.
source "$(dirname "$0")/lib.sh"
start_xvfb

# The state: the shake on, the other timers off, 32766 parts on one spot and part 0 far below.
{
  echo '{"state": {"Parts": "32766", "Worm": [{"Left": 3000, "Top": 300000}'
  for _ in $(seq 1 32766); do echo ', {"Left": 3000, "Top": 3000}'; done
  echo '], "PartDir": ["West"'
  for _ in $(seq 1 32766); do echo ', "West"'; done
  echo '], "MoveWorm": false, "tmrFood": false, "Shake": true}}'
} > "$WORK/shaking.json"
GAME_STDIN="$WORK/shaking.json"
start_game "$DEATH_SCENE"
find_window
"$X_CLOSE" "$WID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
[ ! -s "$WORK/game.out" ] || fail "a message box was shown: $(cat "$WORK/game.out")"
echo "ok: closed during the shake"
