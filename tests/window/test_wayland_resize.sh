# On Wayland the drawing follows the window's size: maximised from its title bar, the game
# fills the larger client area and plays on in it; restored, it is back at 548x415.
source "$(dirname "$0")/weston.sh"
start_weston
open_on_wayland

press_title_button $MAXIMISE_BUTTON
filled() {
  client_shot "$WORK/big.png" || return 1
  read -r w _ _ _ <<< "$(pink_box "$WORK/big.png")"
  [ "$WIN_W" -ge $(( SCREEN_W - 2 )) ] && [ "$WIN_H" -ge $(( SCREEN_H - 40 )) ] && [ "$w" -gt 0 ]
}
wait_until 10 filled || fail "maximised, the client area is ${WIN_W}x${WIN_H}, not the screen's"
# The counters sit at their stored place from the top left, whatever the size.
for left in 32 56 104; do
  [ "$(dark_pixels "$WORK/big.png" "$left" 384 17 17)" -gt 3 ] || fail "no counter text at x=$left"
done
grown_box=$(pink_box "$WORK/big.png")
moved() {
  client_shot "$WORK/later.png" || return 1
  [ "$(pink_box "$WORK/later.png")" != "$grown_box" ]
}
wait_until 10 moved || fail "the worm does not move in the maximised window"

press_title_button $MAXIMISE_BUTTON
restored() { wshot "$WORK/screen.png"; [ "$WIN_W" = 548 ] && [ "$WIN_H" = 415 ]; }
wait_until 10 restored || fail "restored, the client area is ${WIN_W}x${WIN_H}"
echo "ok: on Wayland: maximised and restored"
