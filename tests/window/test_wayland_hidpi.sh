# On a Wayland output of scale 2 everything is twice as large and still sharp: the game draws
# with two pixels to the point, not a 96-dpi picture the compositor stretches. GDK_SCALE, X11's
# way of saying so, does not scale it a second time. The title bar is drawn at the scale too.
source "$(dirname "$0")/weston.sh"
SCREEN_W=2048 SCREEN_H=1536 WESTON_SCALE=2
start_weston
GDK_SCALE=2 open_on_wayland

[ "$WIN_W" = 1096 ] && [ "$WIN_H" = 830 ] || fail "client area is ${WIN_W}x${WIN_H}, not 1096x830"
part0_sharp_at_twice "$WORK/drawn.png"
title_bar_drawn 48

kill -TERM "$GAME_PID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after SIGTERM"
echo "ok: on Wayland at scale 2: client ${WIN_W}x${WIN_H}, part 0 sharp, title bar"
