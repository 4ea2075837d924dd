# bounded_input.sh DRIVER...: the driver (its command: the native one, or node and the
# WebAssembly one) reads no further than the first byte that makes its input bad whatever follows,
# and says the same line as it would of the whole, exit 2: a NUL at once, and past 256 MiB, once
# it has taken all 256 MiB. How much of each stream on standard input it took is counted at the
# stream, which is far longer than that; a FILE of a gigabyte of zeros (sparse) is told the same.
set -euo pipefail
driver=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
longest=$(( 256 * 1024 * 1024 ))

zeros() { head -c 300M /dev/zero; }
spaces() { tr '\0' ' ' < /dev/zero | head -c 300M; }
nul_after_a_start() { printf '{"events": ['; zeros; }

# run PRODUCER: the driver on standard input fed by PRODUCER; sets status and taken, the bytes
# of the stream it took before it stopped.
run() {
  status=0
  (trap '' PIPE; "$1" 2> /dev/null | dd bs=64k 2> "$work/dd") | "${driver[@]}" - > "$work/out" 2> "$work/err" ||
    status=$?
  taken=$(sed -n 's/^\([0-9]*\) bytes.*/\1/p' "$work/dd")
}

while read -r producer least line; do
  run "$producer"
  about=$producer
  [ "$status" = 2 ] || fail "$about: exit $status, stderr $(head -c 300 "$work/err")"
  [ "$(cat "$work/err")" = "$line" ] || fail "$about: stderr $(head -c 300 "$work/err")"
  [ ! -s "$work/out" ] || fail "$about: printed on stdout"
  # The pipes between the stream and the driver hold a few hundred kilobytes at most.
  [ "$taken" -ge "$least" ] && [ "$taken" -le $(( least + 16 * 1024 * 1024 )) ] ||
    fail "$about: took $taken bytes of the stream"
  echo "ok: $about: exit $status after $taken bytes of the stream"
done <<EOT
zeros 1 squirmaloo-replay: a NUL byte at byte 1
nul_after_a_start 13 squirmaloo-replay: a NUL byte at byte 13
spaces $(( longest + 1 )) squirmaloo-replay: longer than $longest bytes at byte $(( longest + 1 ))
EOT

truncate -s 1G "$work/zeros"
status=0
"${driver[@]}" "$work/zeros" > "$work/out" 2> "$work/err" || status=$?
[ "$status" = 2 ] && [ "$(cat "$work/err")" = "squirmaloo-replay: a NUL byte at byte 1" ] && [ ! -s "$work/out" ] ||
  fail "a FILE of zeros: exit $status, stderr $(head -c 300 "$work/err")"
echo "ok: a FILE of a gigabyte of zeros: exit 2"
