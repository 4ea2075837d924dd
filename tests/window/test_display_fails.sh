# DISPLAY set, but the display cannot be opened: exit 1 and one line on stderr that names the
# display and says why (no server there, a refusal by the server, an unknown host, a bad name,
# a display number too long to name a port or a socket).
source "$(dirname "$0")/lib.sh"

# A display number no server uses.
free=90
while [ -e "/tmp/.X11-unix/X$free" ]; do free=$((free + 1)); done

# A server that wants a cookie the game does not have (an Xauthority entry for any address).
printf '\xff\xff\x00\x00\x00\x01*\x00\x12MIT-MAGIC-COOKIE-1\x00\x10squirmaloo-test!' > "$WORK/cookie"
Xvfb -displayfd 1 -auth "$WORK/cookie" -nolisten tcp > "$WORK/display" 2> "$WORK/xvfb.log" &
XVFB_PID=$!
wait_until 20 test -s "$WORK/display" || fail "Xvfb did not start"
locked=":$(head -n 1 "$WORK/display")"

expect_line() {  # expect_line DISPLAY TEXT [DISPLAY AS SHOWN]
  local status=0
  (export DISPLAY="$1" XAUTHORITY="$WORK/no-cookies"; unset SDL_VIDEODRIVER WAYLAND_DISPLAY
   cd "$GAME_DIR"; exec "$GAME") > "$WORK/out" 2> "$WORK/err" || status=$?
  [ "$status" = 1 ] || fail "$1: exit status $status ($(cat "$WORK/err"))"
  [ ! -s "$WORK/out" ] || fail "$1: wrote to stdout"
  [ "$(wc -l < "$WORK/err")" = 1 ] || fail "$1: not one line: $(cat "$WORK/err")"
  grep -qF "squirmaloo: cannot open a window: cannot open display \"${3:-$1}\": $2" "$WORK/err" ||
    fail "$1: stderr is: $(cat "$WORK/err")"
}

expect_line ":$free" "no X server at /tmp/.X11-unix/X$free (No such file or directory)"
expect_line "$locked" "the X server refused the connection: Authorization required"
expect_line "no-such-host.invalid:0" "unknown host no-such-host.invalid"
expect_line "not a display" "not a display name"
expect_line "localhost:99999999999" "not a display name"
expect_line ":$(printf '9%.0s' $(seq 200))" "not a display name" ":$(printf '9%.0s' $(seq 63))..."
# Long enough to overflow the stack of a parser that recurses per character.
expect_line ":$(head -c 30000 /dev/zero | tr '\0' 9)" "not a display name" ":$(printf '9%.0s' $(seq 63))..."
# Controls reach no terminal raw, and a newline does not split the line.
expect_line "$(printf ':1\033[2J\nx')" "not a display name" ':1\x1b[2J\x0ax'
echo "ok: a display that cannot be opened is named with the reason"
