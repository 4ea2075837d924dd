# The .deb's game on Wayland, its files as the package lays them out: it finds the EGL it gives
# SDL in its own library folder, /usr/lib/games/squirmaloo, so it draws with no GL driver loaded,
# and SIGTERM ends it with 0.
source "$(dirname "$0")/weston.sh"
debs=("$DEB_DIR"/squirmaloo_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "not one .deb in $DEB_DIR: ${debs[*]}"
ROOT=$WORK/root
dpkg-deb --extract "${debs[0]}" "$ROOT"

start_weston
GAME_DIR=$ROOT/usr/share/squirmaloo
open_on_wayland "$ROOT/usr/games/squirmaloo"
no_gl_driver "$ROOT/usr/lib/games/squirmaloo/libsquirmaloo-idle-egl.so"

kill -TERM "$GAME_PID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after SIGTERM"
echo "ok: the package's game on Wayland, with its own EGL"
