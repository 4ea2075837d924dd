# Settings files the game cannot use: a garbled one, one of 100 MB, an unreadable one (a FIFO, a
# folder, and one without read permission when not run as root) each start the game as usual,
# without a word, and the next change (M) writes a regular file afresh; what is no regular file
# is left alone, and that is one line on stderr. A settings folder that cannot be made is one
# line on stderr, once, however many changes follow, and the game plays on. A kept window size
# larger than the screen opens no larger than it.
source "$(dirname "$0")/lib.sh"
start_xvfb

# plays_normally KIND: the game started on the settings made by `make_KIND` moves its worm, says
# nothing, and writes the settings afresh when M is released (if they can be written at all).
plays_normally() {
  export XDG_CONFIG_HOME="$WORK/config-$1"
  local settings="$XDG_CONFIG_HOME/squirmaloo/settings.ini"
  mkdir -p "$(dirname "$settings")"
  "make_$1" "$settings"
  open_game
  read -r _ _ x _ <<< "$(pink_box "$WORK/drawn.png")"
  moved() { shot "$WORK/later.png"; read -r _ _ later _ <<< "$(pink_box "$WORK/later.png")"; [ "$later" != "$x" ]; }
  wait_until 10 moved || fail "$1: the worm did not move"
  xdotool key m
  if [ "$1" = folder ] || [ "$1" = fifo ]; then
    wait_until 5 grep -q "cannot keep the settings" "$WORK/game.err" || fail "$1: nothing said"
  else
    wait_until 5 grep -qx "muted = true" "$settings" || fail "$1: M did not write the settings afresh"
  fi
  "$X_CLOSE" "$WID"
  wait_for_exit 10
  [ "$GAME_STATUS" = 0 ] || fail "$1: exit status $GAME_STATUS"
  if [ "$1" = folder ] || [ "$1" = fifo ]; then
    [ "$(wc -l < "$WORK/game.err")" = 1 ] || fail "$1: not one line: $(cat "$WORK/game.err")"
    [ ! -f "$settings" ] || fail "$1: replaced by a file"
  else
    [ ! -s "$WORK/game.err" ] || fail "$1: the game said something"
  fi
}

make_garbled() { head -c 3000 /dev/urandom > "$1"; printf 'volume = loud\n[x\n' >> "$1"; }
make_huge() { truncate -s 100M "$1"; }
make_fifo() { mkfifo "$1"; }
make_folder() { mkdir "$1"; }
make_unreadable() { echo "volume = 3" > "$1"; chmod 000 "$1"; }
for kind in garbled huge fifo folder; do plays_normally "$kind"; done
[ "$(id -u)" = 0 ] || plays_normally unreadable

# --no-settings: an empty folder is no first start (no help veil, the game plays at once), and
# nothing is written there, whatever changes.
export XDG_CONFIG_HOME="$WORK/config-none"
mkdir -p "$XDG_CONFIG_HOME"
open_game "$GAME" --no-settings
[ "$(pixel "$WORK/drawn.png" 5 5)" = "236,233,216" ] || fail "--no-settings: a veil is shown"
read -r _ _ x _ <<< "$(pink_box "$WORK/drawn.png")"
wait_until 10 moved || fail "--no-settings: the worm did not move"
xdotool key m minus
wait_until 10 sound_mark_shown || fail "--no-settings: M and - showed no mark"
"$X_CLOSE" "$WID"
wait_for_exit 10
[ -z "$(ls -A "$XDG_CONFIG_HOME")" ] || fail "--no-settings wrote $(ls -AR "$XDG_CONFIG_HOME")"

# A kept size larger than the screen: the window opens no larger than the screen, and plays.
export XDG_CONFIG_HOME="$WORK/config-large"
mkdir -p "$XDG_CONFIG_HOME/squirmaloo"
printf 'help_seen = true\nwindow = 16384x16384\n' > "$XDG_CONFIG_HOME/squirmaloo/settings.ini"
open_game
geometry
[ "$WIN_W" -le "$SCREEN_W" ] && [ "$WIN_H" -le "$SCREEN_H" ] && [ "$WIN_W" -gt 548 ] ||
  fail "a kept 16384x16384 opened at ${WIN_W}x${WIN_H} on a ${SCREEN_W}x${SCREEN_H} screen"
"$X_CLOSE" "$WID"
wait_for_exit 10

# A file where the settings' folder should be: M twice, - and + are four changes, one line.
export XDG_CONFIG_HOME="$WORK/not-a-folder"
echo "a file" > "$XDG_CONFIG_HOME"
open_game
xdotool key m m minus plus
wait_until 5 grep -q "cannot keep the settings" "$WORK/game.err" || fail "an unwritable folder was not said"
read -r _ _ x _ <<< "$(pink_box "$WORK/drawn.png")"
wait_until 10 moved || fail "the game stopped after the settings could not be written"
"$X_CLOSE" "$WID"
wait_for_exit 10
[ "$(wc -l < "$WORK/game.err")" = 1 ] || fail "not one line for the unwritable folder: $(cat "$WORK/game.err")"
grep -qx "squirmaloo: cannot keep the settings in $XDG_CONFIG_HOME/squirmaloo/settings.ini (Not a directory); playing on without" \
  "$WORK/game.err" || fail "the line is $(cat "$WORK/game.err")"
echo "ok: unusable settings files start the game normally"
