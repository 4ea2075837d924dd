# Mute and volume with real keys, heard on SDL's disk audio driver: a worm heading West eats a row
# of food, one every tick, so eat.wav sounds every 200 ms. Each press of - (the main key, then the
# keypad's) lowers every later eat by the ratio of one step; M silences them and M again brings
# them back at the same step; the keypad's + raises them a step. The settings file keeps the
# last volume, the scene's window opens at the size it keeps, and the logic still played every
# eat, muted or not (the replay of the record lists them all).
source "$(dirname "$0")/record_lib.sh"
SETTINGS="$XDG_CONFIG_HOME/squirmaloo/settings.ini"
printf 'help_seen = true\nwindow = 1000x700\n' > "$SETTINGS"
start_xvfb
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/out.raw"
open_scene row_of_food.json --record "$RECORD"
geometry
[ "$WIN_W $WIN_H" = "1000 700" ] || fail "the window opened at ${WIN_W}x${WIN_H}, not at its kept 1000x700"

# bursts: "START_MS PEAK" of every eat heard so far.
bursts() { "$AUDIO_BURSTS" "$SDL_DISKAUDIOFILE"; }
# heard_at PEAK: the last two eats peaked at PEAK (within one).
heard_at() {
  bursts | tail -n 2 | awk -v p="$1" 'function abs(x) { return x < 0 ? -x : x }
    { if (abs($2 - p) > 1) bad = 1; n++ } END { exit !(n == 2 && !bad) }'
}
last_peak() { bursts | tail -n 1 | cut -d' ' -f2; }
said() { grep -qx "$1" "$SETTINGS" 2> /dev/null; }

two_heard() { [ "$(bursts | wc -l)" -ge 2 ]; }
wait_until 10 two_heard || fail "no eat was heard"
FULL=$(last_peak)
heard_at "$FULL" || fail "two eats at full volume differ: $(bursts | tr '\n' ' ')"
# The mixer's level at step N of 8 is round(29 * N / 8): 29, 25, 22.
at_step() { echo $(( (FULL * ( (29 * $1 + 4) / 8 ) + 14) / 29 )); }

step() {  # step KEY STEP: after releasing KEY, eats are heard at STEP and the file says so
  xdotool key "$1"
  wait_until 10 heard_at "$(at_step "$2")" ||
    fail "after $1 the eats did not sound at step $2 ($(at_step "$2")): $(bursts | tail -n 3 | tr '\n' ' ')"
  wait_until 5 said "volume = $2" || fail "the settings file does not say volume $2: $(cat "$SETTINGS")"
}
step minus 7
step KP_Subtract 6

xdotool key m
wait_until 5 said "muted = true" || fail "the settings file does not say muted: $(cat "$SETTINGS")"
sound_mark_shown || fail "no mark in the corner while muted"
# Four ticks' worth of eats go by unheard: counted from the first record written after the
# game took the M (the record is rewritten about once a second).
recorded_at_least() { [ "$(recorded_events "$RECORD")" -ge "$1" ]; }
wait_until 10 recorded_at_least $(( $(recorded_events "$RECORD") + 1 )) || fail "the record is not rewritten"
wait_until 10 recorded_at_least $(( $(recorded_events "$RECORD") + 4 )) || fail "the game stopped playing while muted"
xdotool key m
wait_until 10 heard_at "$(at_step 6)" || fail "unmuted, the eats did not sound at step 6: $(bursts | tail -n 3 | tr '\n' ' ')"
said "muted = false" || fail "the settings file still says muted: $(cat "$SETTINGS")"
step KP_Add 7
# The volume's notice goes after a moment, and unmuted no mark stays.
corner_clear() { ! sound_mark_shown; }
wait_until 5 corner_clear || fail "the mark stayed in the corner"

"$X_CLOSE" "$WID"
wait_for_exit 10
replays_to_its_end "$RECORD"
eats=$(jq '[.sounds[] | select(. == "eat.wav")] | length' "$WORK/replay.out")
total=$(bursts | wc -l)
# While muted nothing was heard at all: those eats are missing from the output, not quieter
# (one playing as M is released again may be heard from there on).
[ "$eats" -ge $(( total + 4 )) ] || fail "$eats eats played but $total heard: muting did not silence them"
[ "$(jq '.events | map(select(startswith("keyup"))) | length' "$RECORD")" = 0 ] ||
  fail "the comfort keys reached the game: $(jq -c '.events' "$RECORD")"
said "volume = 7" && said "muted = false" || fail "the settings file kept $(cat "$SETTINGS")"
echo "ok: mute and volume steps heard, $total of $eats eats, peaks $(bursts | cut -d' ' -f2 | uniq | tr '\n' ' ')"
