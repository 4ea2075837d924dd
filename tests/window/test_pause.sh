# Pause in the real window: releasing P or Pause shows the pause veil and again takes it away, and
# unmapping the window (what minimising does) pauses until it is back. What a pause does to the
# timers and to keys released meanwhile is the session's rule, tested headless.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/record_lib.sh"
start_xvfb
RECORD="$WORK/game.json"
GAME_STDIN="$(dirname "$0")/pause_start.json"
start_game "$SCENE" --record "$RECORD"
find_game_window

ticks() { recorded_count "$RECORD" tick; }
# moved_on COUNT: a tick has run since the record held COUNT.
moved_on() { [ "$(ticks)" -gt "$1" ]; }
shows_paused() { shot "$WORK/paused.png"; veiled "$WORK/paused.png"; }
shows_play() { [ "$(pixel "$(shot "$WORK/play.png"; echo "$WORK/play.png")" 5 5)" = "236,233,216" ]; }

wait_until 10 moved_on 0 || fail "the game did not start ticking"
for key in p Pause; do
  xdotool key "$key"
  wait_until 10 shows_paused || fail "no pause shown after releasing $key"
  paused_at=$(ticks)
  xdotool key "$key"
  wait_until 10 shows_play || fail "still shown paused after releasing $key again"
  wait_until 10 moved_on "$paused_at" || fail "the game did not move on after resuming ($key)"
done

# Unmapped (what minimising does with no window manager): paused until mapped again.
paused_while_hidden 'xdotool windowunmap --sync "$WID"' 'xdotool windowmap --sync "$WID"'
wait_until 10 shows_play || fail "shown again, the window shows the game paused or not at all"

closed_and_replayed "$RECORD"
echo "ok: pause"
