# A request about a window already gone (SDL's wake-up racing the window's end) does not turn a
# clean close into exit status 1; any other X error still ends the program with Xlib's message. Both hold after SDL has quit as well, when
# its second connection's last errors are read.
source "$(dirname "$0")/lib.sh"
start_xvfb

for request in send raise; do
  status=0
  "$GONE_WINDOW" "$request" > "$WORK/out" 2> "$WORK/err" || status=$?
  [ "$status" = 0 ] && [ "$(tail -n 1 "$WORK/out")" = "went on after SDL quit" ] ||
    fail "$request to a gone window ended the program ($status): $(cat "$WORK/err")"
done

status=0
"$GONE_WINDOW" free-pixmap > "$WORK/out" 2> "$WORK/err" || status=$?
[ "$status" = 1 ] && grep -q BadPixmap "$WORK/err" && [ ! -s "$WORK/out" ] ||
  fail "another X error let pass ($status): $(cat "$WORK/err")"
echo "ok: requests about gone windows pass, other X errors do not"
