# DISPLAY naming a server that accepts the connection and never answers (a stuck X server, or
# something else listening there): the game gives up after a few seconds with one line, on the
# local socket and over TCP alike, instead of waiting for ever.
source "$(dirname "$0")/lib.sh"

for kind in unix tcp; do
  "$SILENT_SERVER" "$kind" > "$WORK/silent" &
  server=$!
  wait_until 10 test -s "$WORK/silent" || fail "the silent $kind server did not start"
  display=$(head -n 1 "$WORK/silent")
  started=$(date +%s%N)
  status=0
  # The limit only ends a test of a game that would hang; the game itself must give up well before.
  (export DISPLAY="$display"; unset SDL_VIDEODRIVER WAYLAND_DISPLAY; cd "$GAME_DIR"
   exec timeout -s KILL 30 "$GAME") > "$WORK/out" 2> "$WORK/err" || status=$?
  took=$(( ($(date +%s%N) - started) / 1000000 ))
  kill "$server"
  [ "$status" = 1 ] || fail "$display: exit status $status after $took ms ($(cat "$WORK/err"))"
  [ "$(wc -l < "$WORK/err")" = 1 ] || fail "$display: not one line: $(cat "$WORK/err")"
  grep -qxF "squirmaloo: cannot open a window: cannot open display \"$display\": the X server does not answer" \
    "$WORK/err" || fail "$display: stderr is: $(cat "$WORK/err")"
  echo "ok: $kind: gave up on a silent server after $took ms"
done
