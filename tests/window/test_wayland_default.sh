# With both a Wayland and an X display offered, as GNOME's and KDE's sessions do (here weston
# with its XWayland), the game runs natively on Wayland: its Wayland connection gives the window
# its app_id, and XWayland has no window of it. With SDL_VIDEODRIVER=x11 it runs on XWayland, its
# X11 class set instead. With WAYLAND_DISPLAY naming no socket beside a working X display, it falls
# back to X11.
source "$(dirname "$0")/weston.sh"
WESTON_XWAYLAND=1 start_weston
XWAYLAND=":$(sed -n 's/.*xserver listening on display :\([0-9]*\).*/\1/p' "$WORK/weston.log" | head -n 1)"
[ "$XWAYLAND" != ":" ] || fail "weston offers no X display: $(tail -n 5 "$WORK/weston.log")"

# start_offered [VARIABLE=VALUE...]: the game with both displays named and the Wayland requests
# it makes written on its stderr.
start_offered() {
  export SDL_AUDIODRIVER=dummy
  (cd "$GAME_DIR" && exec env DISPLAY="$XWAYLAND" WAYLAND_DEBUG=client "$@" "$GAME") \
    > "$WORK/game.out" 2> "$WORK/game.err" < /dev/null &
  GAME_PID=$!
}
x_window() { DISPLAY=$XWAYLAND xdotool search --all --pid "$GAME_PID" --name "^${CAPTION}\$" 2>/dev/null | head -n 1; }
ended_by_sigterm() {
  kill -TERM "$GAME_PID"
  wait_for_exit 10
  [ "$GAME_STATUS" = 0 ] || fail "$1: exit status $GAME_STATUS after SIGTERM"
}

start_offered
find_wayland_window
grep -q 'xdg_toplevel@[0-9]*\.set_app_id("squirmaloo")' "$WORK/game.err" ||
  fail "both offered, the game set no Wayland app_id: $(grep -v '^\[' "$WORK/game.err" | head -n 3)"
[ -z "$(x_window)" ] || fail "both offered, the game opened its window on XWayland"
ended_by_sigterm "natively"

start_offered SDL_VIDEODRIVER=x11
find_wayland_window
wait_until 10 sh -c "[ -n \"\$(DISPLAY=$XWAYLAND xdotool search --all --pid $GAME_PID --name '^${CAPTION}\$' 2>/dev/null)\" ]" ||
  fail "with SDL_VIDEODRIVER=x11 the game has no window on XWayland"
[ "$(DISPLAY=$XWAYLAND xprop -id "$(x_window)" WM_CLASS)" = 'WM_CLASS(STRING) = "squirmaloo", "squirmaloo"' ] ||
  fail "on XWayland the window's class is not squirmaloo"
! grep -q 'xdg_toplevel' "$WORK/game.err" || fail "with SDL_VIDEODRIVER=x11 the game made a Wayland window"
ended_by_sigterm "on XWayland"

# The fallback, on the Xvfb weston runs in, with a Wayland socket that does not exist.
(cd "$GAME_DIR" && WAYLAND_DISPLAY=squirmaloo-no-such-socket exec "$GAME") \
  > "$WORK/game.out" 2> "$WORK/game.err" < /dev/null &
GAME_PID=$!
find_window
[ ! -s "$WORK/game.err" ] || fail "falling back to X11: stderr: $(head -n 3 "$WORK/game.err")"
ended_by_sigterm "falling back to X11"
echo "ok: Wayland first when both are offered, X11 when asked for or when Wayland fails"
