# --record FILE writes only FILE: a link planted at the temporary name the game once used
# (FILE.<pid>.tmp) is not followed, what stands at FILE and is not a regular file is refused
# with one line and exit 1 before the game starts, and a name as long as a file name may be is
# recorded to. A name that cannot be written to is told with its controls escaped.
source "$(dirname "$0")/record_lib.sh"
start_xvfb
mkdir "$WORK/records"

# The game started by a shell that plants the link first: exec keeps the shell's process id.
echo "precious" > "$WORK/victim"
RECORD="$WORK/records/game.json"
open_game bash -c 'ln -s "$1" "$2.$$.tmp" && exec "$3" --record "$2"' _ "$WORK/victim" "$RECORD" "$GAME"
closed_and_replayed "$RECORD"
[ "$(cat "$WORK/victim")" = precious ] || fail "the planted link was followed: the file it names was overwritten"
leftovers=$(find "$WORK/records" -type f ! -name game.json | wc -l)
[ "$leftovers" = 0 ] || fail "temporary files left beside the record: $(ls -A "$WORK/records")"

# refused WHAT PATH: the game refuses to record to PATH at once, leaving it as it was.
refused() {
  local before
  before=$(stat -c '%F %i' "$2")
  start_game "$GAME" --record "$2"
  wait_for_exit 10
  [ "$GAME_STATUS" = 1 ] || fail "$1: exit status $GAME_STATUS"
  [ "$(wc -l < "$WORK/game.err")" = 1 ] || fail "$1: not one line on stderr"
  grep -qF "squirmaloo: cannot record the game to $2: not a regular file" "$WORK/game.err" ||
    fail "$1: stderr is: $(cat "$WORK/game.err")"
  [ "$(stat -c '%F %i' "$2")" = "$before" ] || fail "$1: replaced by $(stat -c '%F' "$2")"
}
mkfifo "$WORK/records/fifo.json"
refused "a FIFO" "$WORK/records/fifo.json"
ln -s fifo.json "$WORK/records/to-fifo.json"
refused "a link to a FIFO" "$WORK/records/to-fifo.json"
mkdir "$WORK/records/folder.json"
refused "a folder" "$WORK/records/folder.json"

# A name holding controls is told escaped, on one line, so nothing reaches the terminal raw.
start_game "$GAME" --record "$(printf '%s/no such\033[2J folder\n/game.json' "$WORK")"
wait_for_exit 10
[ "$GAME_STATUS" = 1 ] || fail "a name with controls: exit status $GAME_STATUS"
[ "$(wc -l < "$WORK/game.err")" = 1 ] || fail "a name with controls: not one line: $(cat -v "$WORK/game.err")"
grep -qF "squirmaloo: cannot record the game to $WORK/no such\x1b[2J folder\x0a/game.json: No such file or directory" \
  "$WORK/game.err" || fail "a name with controls: stderr is: $(cat -v "$WORK/game.err")"

# 250 characters: a name the file system takes, whatever the game adds for its temporary.
long="$WORK/records/$(printf 'r%.0s' $(seq 245)).json"
touch "$long" && rm "$long"
open_game "$GAME" --record "$long"
closed_and_replayed "$long"
echo "ok: --record writes only its own regular file, whatever stands at or beside its name"
