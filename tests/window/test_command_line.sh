# --help and --version answer without a window (no display at all), an unknown option or a
# stray argument is one line on stderr and exit 2.
source "$(dirname "$0")/lib.sh"
unset DISPLAY WAYLAND_DISPLAY

run() {
  STATUS=0
  "$GAME" "$@" > "$WORK/out" 2> "$WORK/err" < /dev/null || STATUS=$?
}

for help in --help -h; do
  run $help
  [ "$STATUS" = 0 ] && [ ! -s "$WORK/err" ] || fail "$help: exit $STATUS, stderr $(cat "$WORK/err")"
  for shown in "Usage: squirmaloo [--record FILE | --watch FILE] [--no-settings]" "Left, Right" "P, Pause" "F1, ?" "  M  " "-, +" \
               "F11, Alt+Return" "Start" "game-over box" "Return, Enter, Space or Escape" \
               "settings.ini"; do
    grep -qF -- "$shown" "$WORK/out" || fail "$help does not show '$shown'"
  done
done
run --version
[ "$STATUS" = 0 ] && [ ! -s "$WORK/err" ] || fail "--version: exit $STATUS, stderr $(cat "$WORK/err")"
grep -qxE "squirmaloo [0-9]+\.[0-9]+\.[0-9]+" "$WORK/out" || fail "--version printed $(cat "$WORK/out")"

for arguments in "--fast" "-x" "stray" "--record" "--record a.json --record b.json" "--record="; do
  # shellcheck disable=SC2086
  run $arguments
  [ "$STATUS" = 2 ] || fail "'$arguments': exit $STATUS, not 2"
  [ "$(wc -l < "$WORK/err")" = 1 ] && [ ! -s "$WORK/out" ] ||
    fail "'$arguments': stderr $(cat "$WORK/err"), stdout $(cat "$WORK/out")"
  grep -q "^squirmaloo: " "$WORK/err" || fail "'$arguments': $(cat "$WORK/err")"
done
[ ! -e "$GAME_DIR/a.json" ] || fail "a mistaken command line started recording"

# An argument holding controls is quoted escaped, on one line.
run "$(printf 'stray\033[2J\nline')"
[ "$STATUS" = 2 ] && [ "$(wc -l < "$WORK/err")" = 1 ] || fail "an argument with controls: $(cat -v "$WORK/err")"
grep -qF "squirmaloo: unexpected argument 'stray\x1b[2J\x0aline'" "$WORK/err" ||
  fail "an argument with controls: stderr $(cat -v "$WORK/err")"
echo "ok: the command line"
