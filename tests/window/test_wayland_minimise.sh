# Minimised on Wayland by the window's own minimise button (libdecor's title bar), the game
# pauses, though the compositor sends no word of it: no tick reaches the record over two seconds
# of the game's own time (its sound device, SDL's disk driver, plays on at its pace). Shown again
# (weston's window switcher, Super+Tab), the compositor calls back for a frame and the game plays
# on; the record replays to its end.
source "$(dirname "$0")/weston.sh"
source "$(dirname "$0")/record_lib.sh"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/out.raw"
start_weston
open_on_wayland "$GAME" --record "$RECORD"
ticking() { [ "$(recorded_count "$RECORD" tick)" -gt 0 ]; }
wait_until 10 ticking || fail "the game does not tick"
wshot "$WORK/screen.png"
press_title_button $MINIMISE_BUTTON
gone() { wshot "$WORK/screen.png"; [ "$WIN_W" = 0 ]; }
wait_until 10 gone || fail "the minimise button left the window shown"
# The record may lag the game by a second: what ran before the minimise is written by then.
audio_ran_for 2
minimised_at=$(recorded_count "$RECORD" tick)
audio_ran_for 2
[ "$(recorded_count "$RECORD" tick)" = "$minimised_at" ] ||
  fail "the game played on minimised: $minimised_at ticks, then $(recorded_count "$RECORD" tick)"

xdotool keydown super key Tab keyup super
shown() { wshot "$WORK/screen.png"; [ "$WIN_W" -gt 0 ]; }
wait_until 10 shown || fail "the window switcher did not show the window again"
ticked_since() { [ "$(recorded_count "$RECORD" tick)" -gt "$minimised_at" ]; }
wait_until 10 ticked_since || fail "the game did not play on once shown again"
kill -TERM "$GAME_PID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after SIGTERM"
replays_to_its_end "$RECORD"
echo "ok: minimised on Wayland, the game pauses until shown again"
