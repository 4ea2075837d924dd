# Closing the window in the middle of the explosion ends the game at once: status 0, no box.
# An explosion lasts only a few frames, so the game is frozen (SIGSTOP) as soon as a frozen
# screenshot shows the parts flying; the close request then waits in its queue ahead of the
# next step. An attempt that freezes too late (the box is already open) is made again.
source "$(dirname "$0")/lib.sh"
start_xvfb
GAME_STDIN="$(dirname "$0")/death_scene_short.json"

# Too late: the box is open (and holds the game, SIGTERM included), so dismiss it as a player would.
dismiss_box() {
  xdotool key --window "$(awk '/Window id:/ {print $4}' "$WORK/box")" Return
  wait_for_exit 10
}

attempt() {
  start_game "$DEATH_SCENE"
  find_window
  read -r start_w start_h _ _ <<< "$(pink_box "$WORK/drawn.png")"
  local deadline=$(( $(date +%s) + 10 ))
  while [ "$(date +%s)" -lt "$deadline" ]; do
    geometry
    kill -STOP "$GAME_PID"
    if xwininfo -name Squirmaloo > "$WORK/box" 2>&1; then
      kill -CONT "$GAME_PID"
      dismiss_box
      return 1
    fi
    import -window root "$WORK/root.png"
    convert "$WORK/root.png" -crop "${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}" +repage "$WORK/now.png"
    read -r w h _ _ <<< "$(pink_box "$WORK/now.png")"
    if [ "$w" -gt $(( start_w + 60 )) ] || [ "$h" -gt $(( start_h + 60 )) ]; then
      "$X_CLOSE" "$WID"
      kill -CONT "$GAME_PID"
      return 0
    fi
    kill -CONT "$GAME_PID"
  done
  fail "no explosion seen"
}

for try in 1 2 3 4 5 6 7 8 9 10; do
  if attempt; then
    # The box may have opened just as the game was frozen: then this attempt came too late.
    if ! wait_until 5 game_has_ended && xwininfo -name Squirmaloo > "$WORK/box" 2>/dev/null; then
      dismiss_box
      continue
    fi
    wait_for_exit 5
    [ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
    [ ! -s "$WORK/game.out" ] || fail "a message box was shown: $(cat "$WORK/game.out")"
    echo "ok: closed during the explosion (attempt $try)"
    exit 0
  fi
done
fail "every attempt froze the game only after the box had opened"
