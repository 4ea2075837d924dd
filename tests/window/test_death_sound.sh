# The sound of a real death, captured on SDL's disk audio driver: "eat.wav", "shake.wav" and
# "pop.wav" start within a few milliseconds of each other, and their mix never reaches full
# scale, while the sounds stay loud, far above the silence around them.
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/out.raw"
start_xvfb
game_over_box
# The pop lasts 0.6 s; the device plays on (silence) while the box is open.
audio_ran_for 1
xdotool mousemove --window "$WID" 5 5 key Return
wait_for_exit 10

raw() { sox -t raw -r 44100 -e signed-integer -b 16 -c 2 "$WORK/out.raw" "$@"; }
raw -t dat "$WORK/left.dat" remix 1
# Where the death's sound begins: the first sample above a thousandth of full scale.
onset=$(awk '!/^;/ && ($2 > 0.001 || $2 < -0.001) {print $1; exit}' "$WORK/left.dat")
[ -n "$onset" ] || fail "no sound at all"
stat_of() { awk -v key="$1" 'index($0, key) == 1 {print $NF}'; }
peak=$(raw -n trim "$onset" stats 2>&1 | stat_of "Pk lev dB")
# Below full scale with room to spare, and not one sample at either end of the range.
awk -v p="$peak" 'BEGIN {exit !(p < -0.5)}' || fail "the death's sound peaks at $peak dBFS"
full=$(awk '!/^;/ && ($2 >= 0.99996 || $2 <= -1) {n++} END {print n + 0}' "$WORK/left.dat")
[ "$full" = 0 ] || fail "$full samples at full scale"
# The first 50 ms hold all three sounds; from 0.2 s to 0.4 s the pop sounds alone.
start_peak=$(raw -n trim "$onset" 0.05 stats 2>&1 | stat_of "Pk lev dB")
awk -v p="$start_peak" 'BEGIN {exit !(p > -12)}' || fail "the death's first 50 ms peak at $start_peak dBFS"
pop_rms=$(raw -n trim "$onset" trim 0.2 0.2 stats 2>&1 | stat_of "RMS lev dB")
awk -v p="$pop_rms" 'BEGIN {exit !(p > -45)}' || fail "the pop's tail is at $pop_rms dBFS RMS"
echo "ok: death sound peaks at $peak dBFS, first 50 ms at $start_peak dBFS, pop tail $pop_rms dBFS RMS"
