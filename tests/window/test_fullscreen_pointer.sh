# Over a fullscreen game the pointer is hidden until it moves: shown over the window, hidden once
# F11 has filled the screen under it (the window moving under a still pointer is no move), shown
# again when it moves, and shown after F11 gives the window back. Under openbox, which makes a
# window fullscreen; the pointer's image is read from the X server (XFixes).
source "$(dirname "$0")/lib.sh"
start_xvfb
start_openbox
at() { geometry; [ "$WIN_X $WIN_Y $WIN_W $WIN_H" = "$1" ]; }
pointer_shown() { [ "$("$CURSOR_SHOWN")" -gt 0 ]; }
pointer_hidden() { [ "$("$CURSOR_SHOWN")" = 0 ]; }

open_game "$GAME"
geometry
xdotool mousemove $(( WIN_X + WIN_W / 2 )) $(( WIN_Y + WIN_H / 2 ))
wait_until 10 pointer_shown || fail "no pointer over the window"
xdotool key F11
wait_until 10 at "0 0 1024 768" || fail "F11 did not fill the screen"
wait_until 10 pointer_hidden || fail "the pointer shows over the fullscreen game"
xdotool mousemove_relative 5 5
wait_until 10 pointer_shown || fail "the pointer stays hidden after it moved"
xdotool key F11
wait_until 10 sh -c "! xwininfo -id $WID | grep -q 'Width: 1024'" || fail "F11 did not give the window back"
xdotool key F11
wait_until 10 at "0 0 1024 768" || fail "F11 did not fill the screen again"
wait_until 10 pointer_hidden || fail "the pointer shows over the game fullscreen again"
xdotool key F11
wait_until 10 pointer_shown || fail "the pointer stays hidden over the window given back"
echo "ok: the pointer hides over a fullscreen game until it moves"
