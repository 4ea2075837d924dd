# The help veil in the real window, with its settings file. The very first start (an empty
# settings folder) opens under the help; ?, typed with Shift+/ on a US keyboard, puts it away, the
# game begins and the settings keep the help as seen. On a German keyboard ? is Shift+ß, a key
# SDL gives no code the game knows: F1 puts the help up and ? typed there puts it away, and the
# key reaches the game no more than any comfort's. The record replays to its end. What the help
# does to the timers and which keys put it away is the session's rule, tested headless.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/record_lib.sh"
start_xvfb
SETTINGS="$XDG_CONFIG_HOME/squirmaloo/settings.ini"
rm -rf "$XDG_CONFIG_HOME"
mkdir -p "$XDG_CONFIG_HOME"

# help_shown: the veil darkens the board more than the pause veil, and white words fill its
# middle.
help_shown() {
  shot "$WORK/help.png"
  local white
  [ "$(pixel "$WORK/help.png" 5 5 | cut -d, -f1)" -lt 70 ] || return 1
  white=$(convert "$WORK/help.png" -fill black -fuzz 10% +opaque white -fill white -opaque white \
          -colorspace gray -format '%[fx:round(mean*w*h)]' info:)
  [ "$white" -gt 1500 ]
}
shows_play() { shot "$WORK/play.png"; [ "$(pixel "$WORK/play.png" 5 5)" = "236,233,216" ]; }
ticked_past() { [ "$(recorded_count "$RECORD" tick)" -gt "$1" ]; }

RECORD="$WORK/game.json"
start_game "$GAME" --record "$RECORD"
find_game_window
wait_until 10 help_shown || fail "the first start shows no help veil"
[ ! -e "$SETTINGS" ] || fail "the settings were written before anything changed"
xdotool key question
wait_until 10 shows_play || fail "? did not put the first start's help away"
wait_until 10 ticked_past 0 || fail "the game did not start after the help"
wait_until 10 grep -qx "help_seen = true" "$SETTINGS" ||
  fail "the settings do not keep the help seen: $(cat "$SETTINGS" 2>&1)"

setxkbmap -layout de || fail "no German keyboard layout"
xdotool key F1
wait_until 10 help_shown || fail "F1 shows no help veil"
at=$(recorded_count "$RECORD" tick)
xdotool key question
wait_until 10 shows_play || fail "? typed on a German keyboard did not put the help away"
wait_until 10 ticked_past "$at" || fail "the game did not go on after the help"
closed_and_replayed "$RECORD"
# A modifier's own release (the Shift of ?) is a key like any other; no other key reached it.
[ "$(jq '[.events[] | select(startswith("keyup") and (test("^keyup 1[678] ") | not))] | length' "$RECORD")" = 0 ] ||
  fail "a key of the help reached the game: $(jq -c .events "$RECORD")"
echo "ok: the help veil, $(recorded_events "$RECORD") events replayed"
