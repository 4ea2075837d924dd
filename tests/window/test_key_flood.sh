# A flood of key releases, dozens to a tick: every release the window gets reaches the game, in
# order (the game's own record of the releases it ran is exactly what X delivered to its window,
# as a second client watching the window sees it, and the replay of that record ends where the
# game did); the game stays responsive and closes when asked, and its memory stays flat. The
# keys come 4 ms apart and alternate: closer together, X and SDL merge some presses and releases
# (SDL takes a release followed at once by a press of the same key for autorepeat); no finger is
# that fast. On a loaded machine X itself may drop some of xdotool's keys: those never reach the
# window, so they are not the game's to take. The game's own start, but with no food timer: no
# food rots, so however long a loaded machine makes the flood, the worm cannot die in it and leave
# the rest of the releases to the game-over box.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/record_lib.sh"
start_xvfb
RECORD="$WORK/flood.json"
GAME_STDIN="$(dirname "$0")/flood_start.json"
start_game "$SCENE" --record "$RECORD"
find_window

# The releases as the window got them, in the codes the game records (Left 37, Right 39, A 65),
# read as SDL reads them: a release counts once its key was pressed (xdotool sends a release
# before each press too, which is no key going up), and a release with a press of the same key
# less than 2 ms after it is X's autorepeat, so the key stays down.
xev -id "$WID" -event keyboard > "$WORK/xev.txt" 2>&1 &
XEV_PID=$!
delivered() {
  awk '/^Key(Press|Release) event/ {type[++n] = $1}
       match($0, /time [0-9]+/) {time[n] = substr($0, RSTART + 5, RLENGTH - 5) + 0}
       /keysym/ {code[n] = /, Left\)/ ? 37 : /, Right\)/ ? 39 : /, a\)/ ? 65 : 0}
       END {
         for (i = 1; i <= n; i++) {
           if (type[i] == "KeyPress") { down[code[i]] = 1; continue }
           if (i < n && type[i + 1] == "KeyPress" && code[i + 1] == code[i] && time[i + 1] - time[i] < 2) continue
           if (down[code[i]]) { print "keyup " code[i] " 0"; down[code[i]] = 0 }
         }
       }' "$WORK/xev.txt"
}
# The arrows' releases the game took; the A that shows the watcher is there may have reached the
# game before it (A does nothing in the game), so both sides leave it out.
taken() { jq -r '.events[] | select(startswith("keyup")) | select(. != "keyup 65 0")' "$RECORD" 2> /dev/null; }
arrows_delivered() { delivered | grep -v '^keyup 65'; }
watching() { xdotool key a; sleep 0.1; [ -n "$(delivered)" ]; }
wait_until 10 watching || fail "the watching client saw no key"

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$GAME_PID/status"; }
before_kb=$(rss_kb)
xdotool key --delay 4 --repeat 1000 Left Right
xdotool key Right
# The record is written every second while events come: the flood has gone through once it
# holds every release the window got.
caught_up() { [ "$(taken | wc -l)" = "$(arrows_delivered | wc -l)" ]; }
wait_until 60 caught_up || fail "the game took $(taken | wc -l) of $(arrows_delivered | wc -l) releases within 60 s"
after_kb=$(rss_kb)
[ "$after_kb" -lt $(( before_kb + 20480 )) ] || fail "memory grew from $before_kb kB to $after_kb kB"

closed_and_replayed "$RECORD"
kill "$XEV_PID" 2>/dev/null || true
[ "$(taken)" = "$(arrows_delivered)" ] || fail "the releases the game took are not those its window got, in order"
flood=$(arrows_delivered | wc -l)
[ "$flood" -gt 1000 ] || fail "only $flood of the 2001 releases reached the window"
echo "ok: key flood ($flood of 2001 releases delivered, all taken; memory $before_kb kB before, $after_kb kB after)"
