# A quit request while the game-over box is up ends the game with status 0, as dismissing it
# does: the window closed as a window manager asks, SIGTERM or SIGINT.
source "$(dirname "$0")/lib.sh"
start_xvfb
box_reference 1
GAME_STDIN="$(dirname "$0")/death_scene_short.json"
for quit in close SIGTERM SIGINT; do
  start_game "$DEATH_SCENE"
  find_window
  wait_until 30 box_up || fail "$quit: no game-over box"
  case $quit in
    close) "$X_CLOSE" "$WID" ;;
    SIG*) kill "-${quit#SIG}" "$GAME_PID" ;;
  esac
  wait_for_exit 10
  [ "$GAME_STATUS" = 0 ] || fail "$quit: exit status $GAME_STATUS with the box up"
  [ ! -s "$WORK/game.err" ] || fail "$quit: stderr: $(head -n 5 "$WORK/game.err")"
done
echo "ok: a quit with the box up ends the game"
