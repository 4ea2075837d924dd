# The real game with every sound file broken the same way, one way after another: missing,
# empty, truncated, garbage, a folder, an endless stream of zeros or noise, a FIFO nobody writes,
# too large. From one tick before a bite and a rotten food (all four sounds played), the game
# keeps going through the shake into the explosion, drawn, closes with status 0 when asked, and
# its peak memory stays that of a game with its sounds. Its record says what it ran: the
# explosion under way when the close came, reached with every sound played.
source "$(dirname "$0")/record_lib.sh"
start_xvfb
SOUNDS_BUILT=$GAME_DIR

make_broken() {  # make_broken KIND FILE
  case $1 in
    good) cp "$SOUNDS_BUILT/$(basename "$2")" "$2" ;;
    missing) ;;
    empty) : > "$2" ;;
    truncated) head -c 300 "$SOUNDS_BUILT/$(basename "$2")" > "$2" ;;
    garbage) head -c 20000 /dev/urandom > "$2" ;;
    folder) mkdir "$2" ;;
    zeros) ln -s /dev/zero "$2" ;;
    noise) ln -s /dev/urandom "$2" ;;
    fifo) mkfifo "$2" ;;
    too_large) { head -c 44 "$SOUNDS_BUILT/$(basename "$2")"; } > "$2"; truncate -s 65M "$2" ;;
  esac
}

peak_kb() { awk '/^VmHWM:/ {print $2}' "/proc/$GAME_PID/status"; }

# run_case KIND: sets PEAK_KB, the game's peak memory once the explosion is under way.
run_case() {
  GAME_DIR="$WORK/$1"
  RECORD="$WORK/$1.json"
  mkdir -p "$GAME_DIR"
  for name in split.wav eat.wav shake.wav pop.wav; do make_broken "$1" "$GAME_DIR/$name"; done
  start_scene death_scene_long.json --record "$RECORD"
  find_game_window
  exploding() { [ "$(recorded_count "$RECORD" boom)" -gt 0 ]; }
  wait_until 60 exploding || fail "$1: the game stopped before the explosion ($(recorded_events "$RECORD") events recorded)"
  PEAK_KB=$(peak_kb)
  shot "$WORK/exploding.png"
  [ "$(pixel "$WORK/exploding.png" 5 5)" = "236,233,216" ] || fail "$1: the window is not drawn in the explosion"
  "$X_CLOSE" "$WID"
  wait_for_exit 10
  [ "$GAME_STATUS" = 0 ] || fail "$1: exit status $GAME_STATUS"
  jq -e '.expect.ended == false and .expect.state.BOOM == true' "$RECORD" > /dev/null ||
    fail "$1: the close did not meet the explosion: $(jq -c '{ended: .expect.ended, BOOM: .expect.state.BOOM}' "$RECORD")"
  replays_to_its_end "$RECORD"
  jq -e '(.sounds | unique) == ["eat.wav", "pop.wav", "shake.wav", "split.wav"]' "$WORK/replay.out" > /dev/null ||
    fail "$1: the game did not play all four sounds on its way: $(jq -c '.sounds | unique' "$WORK/replay.out")"
}

run_case good
good_kb=$PEAK_KB

for kind in missing empty truncated garbage folder zeros noise fifo too_large; do
  run_case "$kind"
  # Loading nothing can cost no more than loading the real sounds, give or take the sanitizer.
  [ "$PEAK_KB" -lt $(( good_kb + 51200 )) ] || fail "$kind: peak memory $PEAK_KB kB, with good sounds $good_kb kB"
  echo "ok: $kind (peak $PEAK_KB kB)"
done
echo "ok: broken sound files never stop the game (peak with good sounds $good_kb kB)"
