# On X11 the window's WM_CLASS is "squirmaloo" (instance and class), whatever the program's file
# is called: the launcher's file name and StartupWMClass, so the desktop matches the window to it.
# And the launcher promises a startup notification (StartupNotify) exactly when the window takes
# up the startup id its launch was given (DESKTOP_STARTUP_ID, as _NET_STARTUP_ID). The window has
# its 32-pixel icon, a part of the worm.
source "$(dirname "$0")/lib.sh"
start_xvfb
cp "$GAME" "$WORK/renamed-game"
DESKTOP_STARTUP_ID=squirmaloo-test_TIME0 open_game "$WORK/renamed-game"
wm_class=$(xprop -id "$WID" WM_CLASS)
class=$(launcher_class)
[ "$class" = squirmaloo ] || fail "the launcher's class is '$class'"
[ "$wm_class" = "WM_CLASS(STRING) = \"$class\", \"$class\"" ] || fail "$wm_class"
notify=$(sed -n 's/^StartupNotify=//p' "$GAME_DIR/data/$class.desktop")
if xprop -id "$WID" _NET_STARTUP_ID | grep -qF '"squirmaloo-test_TIME0"'; then taken=true; else taken=false; fi
[ "$notify" = "$taken" ] || fail "the launcher says StartupNotify=$notify, the window took the startup id: $taken"
# The icon is set once the first frame is up.
has_icon() { xprop -id "$WID" _NET_WM_ICON | grep -q 'Icon (32 x 32)'; }
wait_until 10 has_icon || fail "no 32 x 32 icon: $(xprop -id "$WID" _NET_WM_ICON | head -n 2)"
echo "ok: WM_CLASS, StartupNotify=$notify, icon"
