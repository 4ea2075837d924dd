# On X11 the window's WM_CLASS is "squirmaloo" (instance and class), whatever the program's file
# is called: the launcher's file name and StartupWMClass, so the desktop matches the window to it.
source "$(dirname "$0")/lib.sh"
start_xvfb
cp "$GAME" "$WORK/renamed-game"
start_game "$WORK/renamed-game"
find_window
wm_class=$(xprop -id "$WID" WM_CLASS)
class=$(launcher_class)
[ "$class" = squirmaloo ] || fail "the launcher's class is '$class'"
[ "$wm_class" = "WM_CLASS(STRING) = \"$class\", \"$class\"" ] || fail "$wm_class"
echo "ok: WM_CLASS"
