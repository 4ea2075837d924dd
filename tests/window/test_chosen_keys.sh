# Keys of the player's own: with `left = a` and `right = d` in the settings, real releases of A
# and D reach the record as the Left and Right arrows' (nothing of A or D itself), the arrows
# still steer, and the recorded game replays to its end; --help names the keys in use.
source "$(dirname "$0")/record_lib.sh"
start_xvfb
SETTINGS="$XDG_CONFIG_HOME/squirmaloo/settings.ini"
printf 'help_seen = true\nleft = a\nright = d\n' > "$SETTINGS"

"$GAME" --help > "$WORK/help.txt" || fail "--help failed"
grep -q "A turns left, D turns right" "$WORK/help.txt" || fail "--help does not name A and D: $(tail -n 3 "$WORK/help.txt")"

open_game "$GAME" --record "$RECORD"
recorded() { [ "$(recorded_count "$RECORD" "$1")" -ge "$2" ]; }
for step in "a:keyup 37 0:1" "d:keyup 39 0:1" "Left:keyup 37 0:2" "d:keyup 39 0:2"; do
  IFS=: read -r key event count <<< "$step"
  xdotool key "$key"
  wait_until 10 recorded "$event" "$count" || fail "$key did not reach the record as $event: $(jq -c '.events' "$RECORD")"
done
closed_and_replayed "$RECORD"
[ "$(jq '[.events[] | select(startswith("keyup 65 ") or startswith("keyup 68 "))] | length' "$RECORD")" = 0 ] ||
  fail "A or D reached the record as itself: $(jq -c '.events' "$RECORD")"
grep -qx "left = A" "$SETTINGS" && grep -qx "right = D" "$SETTINGS" ||
  fail "the keys chosen are not kept: $(cat "$SETTINGS")"
echo "ok: keys of one's own steer, recorded as the arrows, and the game replays"
