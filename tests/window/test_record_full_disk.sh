# A disk that fills up under a recorded game: the saves in play say so once, and the end of the
# game not written is one line of its own and exit 1, never a silent success; the file keeps the
# last whole record written. The disk is a small file system mounted for the test (as root;
# skipped otherwise).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/record_lib.sh"
[ "$(id -u)" = 0 ] || { echo "skipped: mounting a small file system needs root"; exit 77; }
DISK="$WORK/disk"
mkdir "$DISK"
mount -t tmpfs -o size=1m squirmaloo-test "$DISK"
trap 'cleanup_disk' EXIT
cleanup_disk() {
  [ -n "$GAME_PID" ] && kill -KILL "$GAME_PID" 2> /dev/null && wait "$GAME_PID" 2> /dev/null
  umount -l "$DISK" 2> /dev/null || true
  cleanup
}
start_xvfb
RECORD="$DISK/game.json"
start_game "$GAME" --record "$RECORD"
find_window
dd if=/dev/zero of="$DISK/filler" bs=64k 2> /dev/null || true
stretch="squirmaloo: cannot record the game to $RECORD: No space left on device"
wait_until 10 grep -qxF "$stretch" "$WORK/game.err" || fail "no save in play failed"
"$X_CLOSE" "$WID"
wait_for_exit 10
[ "$GAME_STATUS" = 1 ] || fail "exit status $GAME_STATUS with the end of the game not recorded"
printf '%s\n%s\n' "$stretch" "squirmaloo: cannot record the end of the game to $RECORD: No space left on device" |
  cmp -s - "$WORK/game.err" || fail "stderr is: $(cat "$WORK/game.err")"
replays_to_its_end "$RECORD"
echo "ok: a full disk is one line in play and one for the lost end, exit 1"
