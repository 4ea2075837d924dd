# Natively on Wayland without libdecor's plugin (the package only recommends it): the game still
# opens its window at its client size, draws and plays, and SIGTERM ends it with 0. Weston draws
# no decorations of its own, so the window then has no title bar there; a compositor that offers
# server-side decorations (KDE's) draws one.
source "$(dirname "$0")/weston.sh"
start_weston
export LIBDECOR_PLUGIN_DIR="$WORK/no-plugins"
mkdir "$LIBDECOR_PLUGIN_DIR"
open_on_wayland

[ "$WIN_W" = 548 ] && [ "$WIN_H" = 415 ] || fail "client area is ${WIN_W}x${WIN_H}, not 548x415"
# Weston's background right above the client area: the plugin's title bar is really not there.
[ "$WIN_Y" -ge 24 ] || fail "the window is placed at y=$WIN_Y, leaving no room to look above it"
drawn=$(convert "$WORK/screen.png" -crop "${WIN_W}x24+${WIN_X}+$(( WIN_Y - 24 ))" +repage \
  -fill black -opaque "rgb(32,48,64)" -fill white +opaque black -colorspace gray \
  -format '%[fx:round(mean*w*h)]' info:)
[ "$drawn" = 0 ] || fail "$drawn pixels drawn above the window: the plugin was loaded after all"
read -r _ _ x _ <<< "$(pink_box "$WORK/drawn.png")"
moved() {
  client_shot "$WORK/later.png" || return 1
  read -r _ _ later_x _ <<< "$(pink_box "$WORK/later.png")"
  [ "$later_x" != "$x" ]
}
wait_until 10 moved || fail "part 0 did not move"
kill -TERM "$GAME_PID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "SIGTERM ended the game with $GAME_STATUS"
echo "ok: on Wayland without libdecor's plugin"
