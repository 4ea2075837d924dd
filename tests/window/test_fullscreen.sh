# Fullscreen and back, with real keys, under openbox (with no window manager at all nothing
# makes a window fullscreen; SDL asks the window manager for it): F11 fills the
# screen, F11 again gives the window back its size and place; Alt+Return does the same. For the
# game each is a resize: the record lists the screen's size and the window's again, and replays
# to its end; neither key reaches the game. The size kept for the next start is the plain one.
source "$(dirname "$0")/record_lib.sh"
start_xvfb

# 1024 x 768 pixels of client area and 548 x 415, in twips, with the frame.
FULL="resize 15480 11925"
PLAIN="resize 8340 6630"
at() { geometry; [ "$WIN_X $WIN_Y $WIN_W $WIN_H" = "$1" ]; }

toggled_and_back() {  # toggled_and_back WHERE KEY...
  local where=$1 before full
  shift
  RECORD="$WORK/game-$where.json"
  open_game "$GAME" --record "$RECORD"
  geometry
  before="$WIN_X $WIN_Y $WIN_W $WIN_H"
  [ "$WIN_W $WIN_H" = "548 415" ] || fail "$where: the window opened at ${WIN_W}x${WIN_H}"
  for key in "$@"; do
    xdotool key "$key"
    wait_until 10 at "0 0 1024 768" || fail "$where: $key did not fill the screen: $WIN_X $WIN_Y $WIN_W $WIN_H"
    full=$(shot "$WORK/full.png"; pink_pixels "$WORK/full.png")
    [ "$full" -gt 0 ] || fail "$where: fullscreen shows no worm"
    xdotool key "$key"
    wait_until 10 at "$before" || fail "$where: $key again left it at $WIN_X $WIN_Y $WIN_W $WIN_H, not $before"
  done
  closed_and_replayed "$RECORD"
  jq -e --arg full "$FULL" --arg plain "$PLAIN" --argjson n $# \
    '[.events[] | select(startswith("resize"))] as $r |
     ($r | length) == 2 * $n and all(range(0; $n); $r[2 * .] == $full and $r[2 * . + 1] == $plain)' \
    "$RECORD" > /dev/null || fail "$where: the resizes recorded: $(jq -c '[.events[] | select(startswith("resize"))]' "$RECORD")"
  # Alt's own release is a key like any other.
  [ "$(jq '[.events[] | select(startswith("keyup") and (startswith("keyup 18 ") | not))] | length' "$RECORD")" = 0 ] ||
    fail "$where: the keys reached the game: $(jq -c '.events' "$RECORD")"
  grep -qx "window = 548x415" "$XDG_CONFIG_HOME/squirmaloo/settings.ini" ||
    fail "$where: the size kept is not the plain one: $(cat "$XDG_CONFIG_HOME/squirmaloo/settings.ini")"
}

start_openbox
toggled_and_back openbox F11 alt+Return
kill "$WM_PID"
echo "ok: fullscreen and back"
