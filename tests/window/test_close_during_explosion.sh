# Closing the window in the middle of the explosion ends the game at once: status 0, no box.
# The crafted state makes the explosion last seconds: in its last tick a head bites part 0, a
# part 300000 twips tall, which jumps down by its own height, so it needs about 300 explosion
# steps to fly off the top, long after the other parts have flown out of the window.
source "$(dirname "$0")/lib.sh"
start_xvfb
GAME_STDIN="$(dirname "$0")/death_scene_long.json"
start_game "$DEATH_SCENE"
find_window
explosion_seen || fail "no explosion seen"
"$X_CLOSE" "$WID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
[ ! -s "$WORK/game.out" ] || fail "a message box was shown: $(cat "$WORK/game.out")"
echo "ok: closed during the explosion"
