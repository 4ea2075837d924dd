# The real game from its own start, recorded, eats twice, bites itself and splits, then random key
# releases, then the window is closed; the driver replays the file to the same end.
# The start is fixed, so the events alone decide the game: with no key released, food 0 is eaten
# at tick 3 and shown again by the first food tick at (6379, 829). The driver finds that a release
# of Right after tick 37 and after tick 42 steers the worm onto it (two eats, three parts), and
# a double release of Left after any tick from 44 to 54 turns the head back into its body.
# Ticks keep an exact 200 ms beat, so releases of Up (which the game ignores) at known moments,
# read back from the record, tell when tick 0 was; the planned releases then aim at the middle
# of their gaps. Nothing here may stop the game (no screenshots): a stall would shift the beat.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/record_lib.sh"
start_xvfb
RECORD="$WORK/game.json"
start_game "$GAME" --record "$RECORD"
wait_until 30 sh -c "xdotool search --name '^${CAPTION}\$' > '$WORK/wid' 2>/dev/null" || fail "no window"
WID=$(head -n 1 "$WORK/wid")

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
sleep_until() {
  local wait=$(( $1 - $(now_ms) ))
  [ "$wait" -gt 0 ] && sleep "$(( wait / 1000 )).$(printf '%03d' $(( wait % 1000 )))"
  return 0
}
# ticks_before KEY: for every release of KEY in the record, how many ticks ran before it.
ticks_before() {
  jq -r --arg key "keyup $1 0" '[foreach .events[] as $e ({n: 0, out: null};
      if $e == "tick" then {n: (.n + 1), out: null} elif $e == $key then {n, out: .n} else {n, out: null} end;
      .out | select(. != null))] | .[]' "$RECORD"
}

# 25 probes 37 ms apart sample every phase of the beat.
probes=25
start=$(now_ms)
sent=()
for (( i = 0; i < probes; i++ )); do
  sleep_until $(( start + i * 37 ))
  sent+=("$(now_ms)")
  xdotool key Up
done
all_probes() { [ "$(ticks_before 38 | wc -l)" = "$probes" ]; }
wait_until 5 all_probes || fail "the record does not hold the $probes probes"
mapfile -t landed < <(ticks_before 38)
# Each probe puts tick 0 in a 200 ms span. A probe held up on a busy machine lands a tick late,
# so tick 0 is taken where the most spans agree (the middle of that run), not where all do.
first=$(( sent[0] - 200 * (landed[0] + 1) - 200 ))
best=-1 run_start=0 run_end=0
for (( t = first; t < first + 600; t++ )); do
  agree=0
  for (( i = 0; i < probes; i++ )); do
    (( sent[i] - 200 * (landed[i] + 1) <= t && t < sent[i] - 200 * landed[i] )) && agree=$(( agree + 1 ))
  done
  if [ "$agree" -gt "$best" ]; then
    best=$agree run_start=$t run_end=$t
  elif [ "$agree" = "$best" ] && [ "$run_end" = $(( t - 1 )) ]; then
    run_end=$t
  fi
done
tick0=$(( (run_start + run_end) / 2 ))
echo "tick 0 known within $(( run_end - run_start + 1 )) ms, $best of $probes probes agreeing"
[ "$(( tick0 + 200 * 37 ))" -gt "$(( $(now_ms) + 100 ))" ] || fail "calibration took too long"

sleep_until $(( tick0 + 200 * 37 + 100 )); xdotool key Right
sleep_until $(( tick0 + 200 * 42 + 100 )); xdotool key Right
# Two releases too close together read as one held key (SDL takes a release right before a
# press at the same moment for auto-repeat), so they are 30 ms apart, both within one gap.
sleep_until $(( tick0 + 200 * 48 + 70 )); xdotool key --delay 30 Left Left
has_split() { jq -e '.expect.state.Worms != "0"' "$RECORD" > /dev/null 2>&1; }
wait_until 5 has_split ||
  fail "no split: the releases of Right came after ticks $(ticks_before 39 | tr '\n' ' '), not 37 42; Left after $(ticks_before 37 | tr '\n' ' ')"
random_releases 2
closed_and_replayed "$RECORD"
jq -e '(.sounds[:3] == ["eat.wav", "eat.wav", "split.wav"]) and .state.Worms != "0"' "$WORK/replay.out" > /dev/null ||
  fail "the replay did not eat twice and split: $(jq -c '.sounds' "$WORK/replay.out")"
echo "ok: the real game recorded through two eats and a split replays, $(recorded_events "$RECORD") events"
