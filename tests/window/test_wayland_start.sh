# Natively on Wayland (weston, no X display for the game): the window comes up at its client
# size with the title bar libdecor's plugin draws, tells the compositor its title and the app_id
# "squirmaloo", draws part 0 moving left with no GL driver loaded, keeps the terminal quiet, and
# SIGTERM ends it with 0.
source "$(dirname "$0")/weston.sh"
start_weston
export WAYLAND_DEBUG=client  # the game's requests to the compositor, logged on its stderr
# Under another file name, so the app_id cannot come from the program's name; with its EGL beside
# it, as in the build folder.
cp "$GAME" "$WORK/renamed-game"
cp "$(dirname "$GAME")/libsquirmaloo-idle-egl.so" "$WORK/"
open_on_wayland "$WORK/renamed-game"

[ "$WIN_W" = 548 ] && [ "$WIN_H" = 415 ] || fail "client area is ${WIN_W}x${WIN_H}, not 548x415"
# The title bar: 24 px above the client area, dark behind light text.
title_bar_drawn 24
grep -qF "set_app_id(\"$(launcher_class)\")" "$WORK/game.err" || fail "app_id is not the launcher's name"
grep -qF "set_title(\"$CAPTION\")" "$WORK/game.err" || fail "title not set to the caption"

read -r _ _ x _ <<< "$(pink_box "$WORK/drawn.png")"
moved_left() {
  client_shot "$WORK/later.png" || return 1
  read -r _ _ later_x _ <<< "$(pink_box "$WORK/later.png")"
  [ "$later_x" -lt "$x" ]
}
wait_until 10 moved_left || fail "part 0 did not move left"

no_gl_driver "$WORK/libsquirmaloo-idle-egl.so"

kill -TERM "$GAME_PID"
wait_for_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after SIGTERM"
# Apart from the protocol log, whose lines start with a time in brackets: nothing at all.
if grep -v '^\[' "$WORK/game.err" > "$WORK/said"; then fail "stderr: $(head -n 5 "$WORK/said")"; fi
echo "ok: on Wayland: window, title bar, names, pixels, movement, SIGTERM"
