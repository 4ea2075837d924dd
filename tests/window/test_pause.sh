# Pause in the real window: releasing P or Pause stops the game and shows it, keys released while
# paused do nothing, and unmapping the window (what minimising does) pauses until it is back.
# The game's record says what ran: no tick while paused or hidden, ticks again once resumed, and
# none of the keys released while paused; the worm still heads West at the end.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/record_lib.sh"
start_xvfb
RECORD="$WORK/game.json"
GAME_STDIN="$(dirname "$0")/pause_start.json"
start_game "$SCENE" --record "$RECORD"
find_game_window

ticks() { recorded_count "$RECORD" tick; }
keyups() { jq '[.events[] | select(startswith("keyup"))] | length' "$RECORD"; }
steady() { ticks_steady "$RECORD"; }
# moved_on COUNT: a tick has run since the record held COUNT.
moved_on() { [ "$(ticks)" -gt "$1" ]; }
shows_paused() { shot "$WORK/paused.png"; veiled "$WORK/paused.png"; }
shows_play() { [ "$(pixel "$(shot "$WORK/play.png"; echo "$WORK/play.png")" 5 5)" = "236,233,216" ]; }

wait_until 10 moved_on 0 || fail "the game did not start ticking"
for key in p Pause; do
  xdotool key "$key"
  wait_until 10 shows_paused || fail "no pause shown after releasing $key"
  wait_until 10 steady || fail "the game ticked on while shown paused ($key)"
  paused_at=$(ticks)
  cp "$WORK/paused.png" "$WORK/first.png"
  # Released while paused: neither turns the worm, nor (Left twice) turns it back.
  xdotool key Right key Down key Left key Left
  sleep 0.6  # three ticks' time
  shot "$WORK/later.png"
  same_as "$WORK/first.png" "$WORK/later.png" || fail "the window changed while paused ($key)"
  steady || fail "the game ticked while paused ($key)"
  [ "$(ticks)" = "$paused_at" ] || fail "the game ticked while paused ($key: $paused_at -> $(ticks))"
  [ "$(keyups)" = 0 ] || fail "a key released while paused reached the game ($key)"
  xdotool key "$key"
  wait_until 10 shows_play || fail "still shown paused after releasing $key again"
  wait_until 10 moved_on "$paused_at" || fail "the game did not move on after resuming ($key)"
done

# Unmapped (what minimising does with no window manager): paused until mapped again.
paused_while_hidden 'xdotool windowunmap --sync "$WID"' 'xdotool windowmap --sync "$WID"'
wait_until 10 shows_play || fail "shown again, the window shows the game paused or not at all"

closed_and_replayed "$RECORD"
jq -e '.expect.state.PartDir[0] == "West" and ([.events[] | select(startswith("keyup"))] | length) == 0' \
  "$RECORD" > /dev/null || fail "a key released while paused reached the game: $(jq -c '.expect.state.PartDir' "$RECORD")"
echo "ok: pause"
