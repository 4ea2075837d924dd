# The size kept for the next start is the window's size when the game ended: opened at the size
# the settings keep, resized under the game-over box, then dismissed with Return, the settings
# keep the size it was resized to.
source "$(dirname "$0")/lib.sh"
start_xvfb
SETTINGS="$XDG_CONFIG_HOME/squirmaloo/settings.ini"
printf 'help_seen = true\nwindow = 600x450\n' > "$SETTINGS"
game_over_box
geometry
[ "$WIN_W $WIN_H" = "600 450" ] || fail "the window opened at ${WIN_W}x${WIN_H}, not the size kept"
xdotool windowsize "$WID" 700 520
# Redrawn at the new size, the box centred on it: the resize reached the game.
wait_until 10 box_up || fail "the box is not centred in the window resized to 700x520"
geometry
[ "$WIN_W $WIN_H" = "700 520" ] || fail "the window is ${WIN_W}x${WIN_H}"
xdotool key Return
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
grep -qx "window = 700x520" "$SETTINGS" || fail "the size kept is not the last one: $(cat "$SETTINGS")"
echo "ok: the size kept is the one the window had at the end, resized under the box"
