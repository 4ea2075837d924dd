# A timer paused keeps the rest of its interval. Nine short plays of about 60 ms, each between
# pauses of 250 ms, longer than the tick's 200 ms: a clock that ran on while paused would tick
# at every resume (nine steps or more, never so many that the worm wraps), one that started the
# interval afresh at each resume would never tick (no step); keeping the rest gives about one
# step for every 200 ms played in all.
source "$(dirname "$0")/lib.sh"
start_xvfb
GAME_STDIN="$(dirname "$0")/pause_start.json"
start_game "$DEATH_SCENE"
find_window

# The worm's colour under the veil.
veiled_x() {
  shot "$WORK/veiled.png"
  local box
  box=$(convert "$WORK/veiled.png" -fill black -fuzz 3% +opaque 'rgb(125,67,67)' -fill white \
        -opaque 'rgb(125,67,67)' -format '%@' info:)
  [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "no worm under the veil ($box)"
  echo "${BASH_REMATCH[3]}"
}
veiled() { shot "$WORK/v.png"; [ "$(pixel "$WORK/v.png" 5 5)" != "236,233,216" ]; }

xdotool key p
wait_until 10 veiled || fail "not paused"
before=$(veiled_x)
plays=()
for _ in $(seq 9); do plays+=(key p sleep 0.06 key p sleep 0.25); done
started=$(date +%s%N)
xdotool "${plays[@]}"
took=$(( ($(date +%s%N) - started) / 1000000 ))
wait_until 10 veiled || fail "not paused at the end"
after=$(veiled_x)
[ "$after" -le "$before" ] || fail "the worm wrapped: far too many steps ($before -> $after)"
steps=$(( (before - after + 13) / 27 ))
# 9 plays of 60 ms and more (each key takes a few ms besides): 3 steps or a few more.
[ "$steps" -ge 1 ] && [ "$steps" -le 7 ] ||
  fail "$steps steps in 9 short plays ($before -> $after, ${took} ms in all)"
echo "ok: pause keeps the rest of the interval ($steps steps, ${took} ms in all)"
