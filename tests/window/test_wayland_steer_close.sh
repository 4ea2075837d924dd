# On Wayland, keys from the keyboard reach the game (releasing Right turns the worm from West
# to North), and the close button of its title bar ends it with status 0.
source "$(dirname "$0")/weston.sh"
start_weston
open_on_wayland

xdotool keydown Right keyup Right
heading_north() {
  client_shot "$WORK/turned.png" || return 1
  read -r _ _ _ top <<< "$(pink_box "$WORK/turned.png")"
  [ "$top" -lt 160 ] && [ "$top" -gt 0 ]
}
wait_until 10 heading_north || fail "the worm did not turn north after the release"

wshot "$WORK/screen.png"
press_title_button $CLOSE_BUTTON
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after closing"
echo "ok: on Wayland: keys and the close button"
