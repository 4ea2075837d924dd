# Pause in the real window: releasing P or Pause stops the game and shows it, keys released while
# paused do nothing, and unmapping the window (what minimising does) pauses until it is back.
# The worm starts at the right heading West, so it crosses the window without wrapping.
source "$(dirname "$0")/lib.sh"
start_xvfb
GAME_STDIN="$(dirname "$0")/pause_start.json"
start_game "$DEATH_SCENE"
find_window

worm_x() { shot "$WORK/now.png"; read -r _ _ x _ <<< "$(pink_box "$WORK/now.png")"; echo "$x"; }
shows_paused() { shot "$WORK/paused.png"; veiled "$WORK/paused.png"; }
shows_play() { [ "$(pixel "$(shot "$WORK/play.png"; echo "$WORK/play.png")" 5 5)" = "236,233,216" ]; }
moved_on() { [ "$(worm_x)" -lt "$1" ]; }

for key in p Pause; do
  xdotool key "$key"
  wait_until 10 shows_paused || fail "no pause shown after releasing $key"
  cp "$WORK/paused.png" "$WORK/first.png"
  # Released while paused: neither turns the worm, nor (Left twice) turns it back.
  xdotool key Right key Down key Left key Left
  sleep 0.6  # three ticks' time
  shot "$WORK/later.png"
  [ "$(compare -metric AE "$WORK/first.png" "$WORK/later.png" /dev/null 2>&1)" = 0 ] ||
    fail "the window changed while paused ($key)"
  xdotool key "$key"
  wait_until 10 shows_play || fail "still shown paused after releasing $key again"
  start=$(worm_x)
  wait_until 10 moved_on "$start" || fail "the worm did not move on after resuming ($key)"
  read -r _ h _ y <<< "$(pink_box "$WORK/now.png")"
  [ "$h" -le 28 ] && [ "$y" -ge 170 ] && [ "$y" -le 180 ] ||
    fail "a key released while paused reached the game ($key: $h $y)"
done

# Unmapped (what minimising does with no window manager): paused until mapped again.
paused_while_hidden 'xdotool windowunmap --sync "$WID"' 'xdotool windowmap --sync "$WID"'
wait_until 10 moved_on "$SHOWN_X" || fail "the worm did not move on after restoring"
echo "ok: pause"
