# On X11 the window's WM_CLASS is "squirmaloo" (instance and class), whatever the program's file
# is called, so the desktop matches it to squirmaloo.desktop.
source "$(dirname "$0")/lib.sh"
start_xvfb
cp "$GAME" "$WORK/renamed-game"
start_game "$WORK/renamed-game"
find_window
wm_class=$(xprop -id "$WID" WM_CLASS)
[ "$wm_class" = 'WM_CLASS(STRING) = "squirmaloo", "squirmaloo"' ] || fail "$wm_class"
echo "ok: WM_CLASS"
