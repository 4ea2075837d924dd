# A quit request while the game-over box is up (no window manager here) closes the box and ends
# the game with status 0, as dismissing it does: the window closed as a window manager asks, or
# SIGTERM.
source "$(dirname "$0")/lib.sh"
start_xvfb
GAME_STDIN="$(dirname "$0")/death_scene_short.json"
box_open() { xwininfo -name Squirmaloo > /dev/null 2>&1; }
for quit in close SIGTERM; do
  start_game "$DEATH_SCENE"
  find_window
  wait_until 30 box_open || fail "$quit: no message box"
  case $quit in
    close) "$X_CLOSE" "$WID" ;;
    SIGTERM) kill -TERM "$GAME_PID" ;;
  esac
  wait_for_exit 10
  [ "$GAME_STATUS" = 0 ] || fail "$quit: exit status $GAME_STATUS with the box up"
  ! box_open || fail "$quit: the box outlived the game"
done
echo "ok: a quit closes the box"
