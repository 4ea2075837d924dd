# Pause on Wayland, where frames reach the compositor by the game's own path: releasing P shows
# the veil and stops the game, a key released meanwhile does nothing, and P again plays on.
source "$(dirname "$0")/weston.sh"
start_weston
GAME_STDIN="$WINDOW_TESTS/pause_start.json" open_on_wayland "$SCENE"
# The veil hides the background colour by which the client area is found: keep it from now.
client_shot "$WORK/play.png"
AREA="${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}"
area_shot() {
  wshot "$WORK/screen.png"
  convert "$WORK/screen.png" -crop "$AREA" +repage "$1"
}

xdotool keydown p keyup p
paused() { area_shot "$WORK/paused.png"; veiled "$WORK/paused.png"; }
wait_until 10 paused || fail "no pause shown after releasing P"
xdotool keydown Right keyup Right
sleep 0.6  # three ticks' time
area_shot "$WORK/later.png"
same_as "$WORK/paused.png" "$WORK/later.png" || fail "the window changed while paused"

xdotool keydown p keyup p
playing() { area_shot "$WORK/play.png"; [ "$(pixel "$WORK/play.png" 5 5)" = "$BACKGROUND" ]; }
wait_until 10 playing || fail "still shown paused after releasing P again"
read -r _ _ start _ <<< "$(pink_box "$WORK/play.png")"
# Still heading West along its row: the Right released while paused never reached the game.
west() {
  area_shot "$WORK/on.png"
  read -r _ h x y <<< "$(pink_box "$WORK/on.png")"
  [ "$x" -lt "$start" ] && [ "$h" -le 28 ] && [ "$y" -ge 170 ] && [ "$y" -le 180 ]
}
wait_until 10 west || fail "the worm did not play on West after resuming ($start -> $x, $h high at $y)"
echo "ok: pause on Wayland"
