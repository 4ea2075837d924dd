# On Wayland (weston, at scale 1 and 2) the game-over box is drawn by the game inside its window,
# centred on the client area, pixel for pixel as the game's own drawing code makes it at that
# scale; Return dismisses it and the game exits 0, also after the window was maximised with the
# box up, the box then centred in the larger client area; SIGTERM with the box up ends the game
# with 0 too, and so does closing the window from its title bar.
source "$(dirname "$0")/weston.sh"
SCALE=${1:-1}
if [ "$SCALE" = 2 ]; then SCREEN_W=2048 SCREEN_H=1536; fi
WESTON_SCALE=$SCALE
start_weston
box_reference "$SCALE"

wbox_up() { grep -qxF "$GAME_OVER_LINE" "$WORK/game.out" && client_shot "$WORK/box.png" && box_centred "$WORK/box.png"; }
ends=(Return SIGTERM close)
# Maximised at scale 1, where the window fits the screen to begin with.
[ "$SCALE" = 1 ] && ends+=(maximise)
for end in "${ends[@]}"; do
  GAME_STDIN="$WINDOW_TESTS/death_scene_short.json" open_on_wayland "$SCENE"
  wait_until 30 wbox_up || fail "at scale $SCALE: no game-over box centred in the window ($BOX_DIFFERING pixels differ)"
  [ "$(wc -l < "$WORK/game.out")" = 1 ] || fail "the box was shown more than once"
  case $end in
    # Weston gives the keyboard to the window it has just opened.
    Return) xdotool key Return ;;
    SIGTERM) kill -TERM "$GAME_PID" ;;
    close) press_title_button $CLOSE_BUTTON ;;
    maximise)
      press_title_button $MAXIMISE_BUTTON
      centred_in_larger() { wbox_up && [ "$WIN_W" -ge $(( SCREEN_W - 2 )) ]; }
      wait_until 10 centred_in_larger || fail "maximised, the box is not centred in ${WIN_W}x$WIN_H ($BOX_DIFFERING pixels differ)"
      xdotool mousemove 0 0 key Return ;;
  esac
  wait_for_exit 10
  [ "$GAME_STATUS" = 0 ] || fail "at scale $SCALE: exit status $GAME_STATUS after $end with the box up"
  [ ! -s "$WORK/game.err" ] || fail "stderr: $(head -n 5 "$WORK/game.err")"
done
echo "ok: on Wayland at scale $SCALE: the game-over box"
