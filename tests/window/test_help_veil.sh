# The help veil with real keys. On the very first start (an empty settings folder) the game opens
# with it up and nothing runs until it is put away: the record holds no event while it is up,
# and the game then begins exactly as any game does. A second start plays at once. During play
# F1 pauses under the veil and F1 again resumes; ? (Shift+/) and the keys the veil names for
# play put it away too, while M still mutes under it. The recorded game, help veil, mute, volume
# and fullscreen (under openbox) in it, replays to its end.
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
ticks() { recorded_count "$RECORD" tick; }
events() { recorded_events "$RECORD"; }
ticked_past() { [ "$(ticks)" -gt "$1" ]; }
steady() { local before; before=$(ticks); sleep 1.5; [ "$(ticks)" = "$before" ]; }

RECORD="$WORK/first.json"
start_game "$GAME" --record "$RECORD"
find_game_window
wait_until 10 help_shown || fail "the first start shows no help veil"
sleep 1.5  # seven ticks' time, and more than the record's interval
[ -s "$RECORD" ] && [ "$(events)" = 0 ] || fail "the game ran under the first start's help: $(jq -c .events "$RECORD")"
[ ! -e "$SETTINGS" ] || fail "the settings were written before anything changed"
xdotool key F1
wait_until 10 shows_play || fail "F1 did not put the first start's help away"
wait_until 10 ticked_past 1 || fail "the game did not start after the help"
grep -qx "help_seen = true" "$SETTINGS" || fail "the settings do not keep the help seen: $(cat "$SETTINGS" 2>&1)"
"$X_CLOSE" "$WID"
wait_for_exit 10
replays_to_its_end "$RECORD"
jq -e '.events | length > 1 and all(. == "tick" or . == "food")' "$RECORD" > /dev/null ||
  fail "the first game's events are not a game's from its start: $(jq -c .events "$RECORD")"

openbox --config-file /dev/null > "$WORK/wm.log" 2>&1 &
WM_PID=$!
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
wait_until 10 wm_up || fail "openbox did not start"

RECORD="$WORK/second.json"
start_game "$GAME" --record "$RECORD"
find_window
shows_play || fail "the second start shows a veil"
wait_until 10 ticked_past 0 || fail "the second start does not play at once"
for away in F1 question Left p Escape; do
  xdotool key F1
  wait_until 10 help_shown || fail "F1 during play shows no help veil"
  wait_until 10 steady || fail "the game ticked on under the help veil"
  at=$(ticks)
  xdotool key m
  wait_until 5 grep -qx "muted = true" "$SETTINGS" || fail "M did not mute under the help veil"
  xdotool key m
  steady && [ "$(ticks)" = "$at" ] || fail "the game ticked under the help veil"
  xdotool key "$away"
  wait_until 10 shows_play || fail "$away did not put the help away"
  wait_until 10 ticked_past "$at" || fail "the game did not go on after $away"
done
xdotool key minus F11
full() { geometry; [ "$WIN_W $WIN_H" = "1024 768" ]; }
wait_until 10 full || fail "F11 did not fill the screen"
xdotool key F1
wait_until 10 help_shown || fail "fullscreen, F1 shows no help veil"
xdotool key F11
plain() { geometry; [ "$WIN_W $WIN_H" = "548 415" ]; }
wait_until 10 plain || fail "F11 under the help veil did not give the window back"
xdotool key F1 plus
wait_until 10 shows_play || fail "F1 did not put the help away"
closed_and_replayed "$RECORD"
# A modifier's own release (Shift of ? and +) is a key like any other.
[ "$(jq '[.events[] | select(startswith("keyup") and (test("^keyup 1[678] ") | not))] | length' "$RECORD")" = 0 ] ||
  fail "a key of the veil or the comforts reached the game: $(jq -c .events "$RECORD")"
jq -e '[.events[] | select(startswith("resize"))] | length == 2' "$RECORD" > /dev/null ||
  fail "fullscreen and back are not two resizes: $(jq -c '[.events[] | select(startswith("resize"))]' "$RECORD")"
grep -qx "volume = 8" "$SETTINGS" && grep -qx "muted = false" "$SETTINGS" ||
  fail "the settings kept $(cat "$SETTINGS")"
kill "$WM_PID"
echo "ok: the help veil, $(recorded_events "$RECORD") events replayed"
