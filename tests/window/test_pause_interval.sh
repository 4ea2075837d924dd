# A timer paused keeps the rest of its interval. Nine short plays of about 60 ms, each between
# pauses of 250 ms, longer than the tick's 200 ms: a clock that ran on while paused would tick
# at every resume (nine ticks or more), one that started the interval afresh at each resume
# would never tick (none); keeping the rest gives about one tick for every 200 ms played in all.
# The game's record counts the ticks. A loaded machine can only stretch the plays (a sleep lasts
# at least as asked), so the bound is the time played at the most: all that the pauses leave.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/record_lib.sh"
start_xvfb
RECORD="$WORK/game.json"
GAME_STDIN="$(dirname "$0")/pause_start.json"
start_game "$SCENE" --record "$RECORD"
find_game_window

ticks() { recorded_count "$RECORD" tick; }
steady() { ticks_steady "$RECORD"; }
veiled() { shot "$WORK/v.png"; [ "$(pixel "$WORK/v.png" 5 5)" != "236,233,216" ]; }

xdotool key p
wait_until 10 veiled || fail "not paused"
wait_until 10 steady || fail "the game ticked on while paused"
before=$(ticks)
plays=()
for _ in $(seq 9); do plays+=(key p sleep 0.06 key p sleep 0.25); done
started=$(date +%s%N)
xdotool "${plays[@]}"
took=$(( ($(date +%s%N) - started) / 1000000 ))
wait_until 10 veiled || fail "not paused at the end"
wait_until 10 steady || fail "the game ticked on while paused at the end"
steps=$(( $(ticks) - before ))
# At least 9 x 60 ms played: a tick or more. At most what the pauses (9 x 250 ms) left of the
# time taken, a tick for every 200 ms of it, and one more for a tick due as a play began.
most=$(( (took - 9 * 250) / 200 + 1 ))
[ "$steps" -ge 1 ] && [ "$steps" -le "$most" ] ||
  fail "$steps ticks in 9 short plays (at most $most in ${took} ms in all)"
echo "ok: pause keeps the rest of the interval ($steps ticks, ${took} ms in all)"
