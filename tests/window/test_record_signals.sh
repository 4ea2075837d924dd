# SIGTERM, SIGINT and SIGHUP (a closed terminal) end a recorded game as closing its window does: exit 0 and the whole game
# written. A file that cannot be written stops the game before its window opens.
source "$(dirname "$0")/record_lib.sh"
start_xvfb

SETTINGS="$XDG_CONFIG_HOME/squirmaloo/settings.ini"
muted=false
for signal in TERM INT HUP; do
  RECORD="$WORK/game-$signal.json"
  open_game "$GAME" --record "$RECORD"
  # M after the Left: once the settings file says so, the game has taken the Left before it.
  if [ "$muted" = true ]; then muted=false; else muted=true; fi
  xdotool key Left m
  wait_until 10 grep -qx "muted = $muted" "$SETTINGS" || fail "SIG$signal: M was not taken"
  kill -"$signal" "$GAME_PID"
  wait_for_exit 10
  [ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after SIG$signal"
  # Taken just before the signal: unless a once-a-second write came in between, the final
  # write alone has it.
  jq -e '[.events[] | select(. == "keyup 37 0")] | length == 1' "$RECORD" > /dev/null ||
    fail "SIG$signal: the key release is not in the record"
  replays_to_its_end "$RECORD"
done

# The game does not start: no window, one line on stderr, exit 1.
start_game "$GAME" --record "$WORK/no such folder/game.json"
wait_for_exit 10
[ "$GAME_STATUS" = 1 ] || fail "unwritable record: exit status $GAME_STATUS"
[ "$(wc -l < "$WORK/game.err")" = 1 ] && grep -q "^squirmaloo: cannot record the game to .*no such folder" "$WORK/game.err" ||
  fail "unwritable record: stderr $(cat "$WORK/game.err")"
! xdotool search --name "^${CAPTION}\$" > /dev/null 2>&1 || fail "a window opened"
echo "ok: signals end a recorded game in order; an unwritable record stops it"
