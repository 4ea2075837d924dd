# command_line.sh DRIVER: --help, -h and --version answer on stdout with exit 0 and read
# nothing (no file named so is looked for); with --verify before them they are a FILE again.
set -euo pipefail
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
for help in --help -h; do
  status=0
  "$driver" "$help" > "$work/out" 2> "$work/err" < /dev/null || status=$?
  [ "$status" = 0 ] && [ ! -s "$work/err" ] || fail "$help: exit $status, stderr $(cat "$work/err")"
  for shown in "Usage: squirmaloo-replay [--verify] [FILE | -]" --verify --version "Exit status"; do
    grep -qF -- "$shown" "$work/out" || fail "$help does not show '$shown'"
  done
done
status=0
"$driver" --version > "$work/out" 2> "$work/err" < /dev/null || status=$?
[ "$status" = 0 ] && [ ! -s "$work/err" ] || fail "--version: exit $status, stderr $(cat "$work/err")"
grep -qxE "squirmaloo-replay [0-9]+\.[0-9]+\.[0-9]+" "$work/out" || fail "--version printed $(cat "$work/out")"
status=0
"$driver" --verify --help > "$work/out" 2> "$work/err" < /dev/null || status=$?
[ "$status" = 2 ] && grep -qF "cannot read file at --help" "$work/err" ||
  fail "--verify --help: exit $status, stderr $(cat "$work/err")"
echo "ok: the replay driver's --help, -h and --version"
