# Fullscreen by the keys, over and over, under openbox: F11 and Alt+Return each fill the screen
# and give the window back, whichever came before, in 20 rounds of F11 out then Alt+Return in
# straight after (the keys of one round sent at once), every toggle a resize in the record. And
# taken out of fullscreen by the window manager's own means (a pager's request), which SDL does
# not learn of, the window fills the screen again at the first Alt+Return, not the second; and
# Alt+Return made across a moment without the focus still toggles. The record replays to its end.
source "$(dirname "$0")/record_lib.sh"
start_xvfb
start_openbox
FULL="resize 15480 11925"
PLAIN="resize 8340 6630"
at() { geometry; [ "$WIN_X $WIN_Y $WIN_W $WIN_H" = "$1" ]; }
full() { at "0 0 1024 768"; }
resizes_reach() { [ "$(recorded_resizes "$RECORD")" -ge "$1" ]; }

open_game "$GAME" --record "$RECORD"
geometry
plain="$WIN_X $WIN_Y $WIN_W $WIN_H"
xdotool key F11
wait_until 10 full || fail "F11 did not fill the screen"
rounds=20
for (( round = 1; round <= rounds; round++ )); do
  xdotool key F11 alt+Return
  wait_until 10 resizes_reach $(( 2 * round + 1 )) ||
    fail "round $round: F11 then Alt+Return left $(recorded_resizes "$RECORD") resizes: $(jq -c '[.events[] | select(startswith("resize") or startswith("key"))][-6:]' "$RECORD")"
  wait_until 10 full || fail "round $round: Alt+Return after F11 left the window at $WIN_X $WIN_Y $WIN_W $WIN_H"
done
jq -e --arg full "$FULL" --arg plain "$PLAIN" '[.events[] | select(startswith("resize"))] as $r |
  all(range(0; $r | length); $r[.] == (if . % 2 == 0 then $full else $plain end))' "$RECORD" > /dev/null ||
  fail "the resizes do not take turns: $(jq -c '[.events[] | select(startswith("resize"))]' "$RECORD")"

# Out of fullscreen by the window manager's own means; one Alt+Return fills the screen again.
"$WM_FULLSCREEN" "$WID" remove
wait_until 10 at "$plain" || fail "the window manager did not give the window back"
xdotool key alt+Return
wait_until 10 full || fail "the first Alt+Return after the window manager's own change left the window at $WIN_X $WIN_Y $WIN_W $WIN_H"

# The focus moved away for a moment between Alt's press and Return's, as openbox may while a
# window leaves fullscreen (held still here, so it cannot move it back first): SDL lets go of
# Alt, and the Return still reaching the window under the pointer comes without it. Alt+Return
# all the same: the window is given back.
root=$(xwininfo -root | awk '/Window id:/ {print $4}')
xdotool keydown alt
kill -STOP "$WM_PID"
xdotool windowfocus "$root" keydown Return keyup alt keyup Return
kill -CONT "$WM_PID"
wait_until 10 at "$plain" || fail "Alt+Return across a moment without the focus left the window at $WIN_X $WIN_Y $WIN_W $WIN_H: $(jq -c '[.events[] | select(startswith("key"))][-3:]' "$RECORD")"
closed_and_replayed "$RECORD"
echo "ok: $rounds rounds of F11 and Alt+Return, Alt+Return after the window manager's own change and across a moment without the focus"
