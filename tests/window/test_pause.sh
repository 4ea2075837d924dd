# Pause in the real window: releasing P or Pause stops the game and shows it, keys released while
# paused do nothing, and unmapping the window (what minimising does) pauses until it is back.
# The worm starts at the right heading West, so it crosses the window without wrapping.
source "$(dirname "$0")/lib.sh"
start_xvfb
GAME_STDIN="$(dirname "$0")/pause_start.json"
start_game "$DEATH_SCENE"
find_window

worm_x() { shot "$WORK/now.png"; read -r _ _ x _ <<< "$(pink_box "$WORK/now.png")"; echo "$x"; }
# The veil darkens the background (236,233,216) and "Paused" is written in white in the middle.
shows_paused() {
  shot "$WORK/paused.png"
  local r
  r=$(pixel "$WORK/paused.png" 5 5 | cut -d, -f1)
  [ "$r" -lt 150 ] || return 1
  local white
  white=$(convert "$WORK/paused.png" -crop "200x80+$(( WIN_W / 2 - 100 ))+$(( WIN_H / 2 - 40 ))" +repage \
          -fill black -fuzz 10% +opaque white -fill white -opaque white -colorspace gray \
          -format '%[fx:round(mean*w*h)]' info:)
  [ "$white" -gt 100 ]
}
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

# Unmapped for 1.5 s (seven ticks' time): the worm moves on only for the time the window is
# shown. The game is stopped while the window is unmapped and while it is mapped again, so it
# takes in each change before any tick, and the time it then runs until the shot after restoring
# is measured: it allows that many ticks, one more for a tick due at once on resuming, and one
# for a frame drawn but not yet on screen when the window was unmapped. A game that played on
# unseen would have made seven steps more.
# frozen_shot FILE: like shot, but leaves the game stopped, from the moment FROZEN_AT.
frozen_shot() {
  kill -STOP "$GAME_PID"
  FROZEN_AT=$(date +%s%N)
  geometry
  import -window root "$WORK/root.png"
  convert "$WORK/root.png" -crop "${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}" +repage "$1"
}
frozen_shot "$WORK/before.png"
read -r _ _ before _ <<< "$(pink_box "$WORK/before.png")"
xdotool windowunmap --sync "$WID"
kill -CONT "$GAME_PID"
sleep 1.5
kill -STOP "$GAME_PID"
xdotool windowmap --sync "$WID"
restored=$(date +%s%N)
kill -CONT "$GAME_PID"
# The first shot showing the game drawn and playing, taken with the game stopped.
shown_playing() {
  frozen_shot "$WORK/after.png"
  [ "$(pixel "$WORK/after.png" 5 5)" = "236,233,216" ] && [ "$(pink_pixels "$WORK/after.png")" -gt 0 ] &&
    return 0
  kill -CONT "$GAME_PID"
  return 1
}
wait_until 10 shown_playing || fail "restored window shown paused or not drawn"
read -r _ _ after _ <<< "$(pink_box "$WORK/after.png")"
kill -CONT "$GAME_PID"
ran=$(( (FROZEN_AT - restored) / 1000000 ))
allowed=$(( ran / 200 + 2 ))
[ "$after" -le "$before" ] && [ $(( (before - after) / 27 )) -le "$allowed" ] ||
  fail "the game ran on while minimised ($before -> $after in ${ran} ms shown)"
wait_until 10 moved_on "$after" || fail "the worm did not move on after restoring"
echo "ok: pause"
