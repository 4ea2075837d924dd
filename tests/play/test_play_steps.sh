# ./play's build steps on a tiny project: the first run says it configures and builds, with a
# progress count, in a few lines; a run with nothing to do says nothing; a changed file is built
# again with its progress. On a terminal the count is one line rewritten in place.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
FIXTURE="$ROOT/tests/play/fixture"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp -r "$FIXTURE" "$WORK/source"
# steps: configures and builds the copy in a fresh shell; prints what was said, then SAID.
steps() {
  bash -c 'source "$1/scripts/play-steps.sh"; configure_build "$2/source" "$2/build"; build "$2/build"
           echo "SAID=$SAID"' steps "$ROOT" "$WORK"
}

first=$(steps)
grep -qx "Configuring the build in $WORK/build/" <<< "$first" || fail "no configuring line: $first"
grep -qE '^Building the game: [0-9]+%$' <<< "$first" || fail "no progress count: $first"
grep -qx 'Building the game: done' <<< "$first" || fail "no end of the build: $first"
[ "$(wc -l <<< "$first")" -le 8 ] || fail "more than a few lines: $first"
tail -n 1 <<< "$first" | grep -qx 'SAID=1' || fail "not marked as said"
[ -x "$WORK/build/fixture" ] || fail "nothing was built"

again=$(steps)
[ "$again" = "SAID=0" ] || fail "a run with nothing to do said: $again"

echo 'int two(void) { return 1 + 0; }' > "$WORK/source/two.c"
changed=$(steps)
grep -qE '^Building the game: [0-9]+%$' <<< "$changed" || fail "a changed file built unseen: $changed"
! grep -q Configuring <<< "$changed" || fail "configured again: $changed"

# On a terminal: one line, rewritten with carriage returns, then ended.
echo 'int three(void) { return 1 + 0; }' > "$WORK/source/three.c"
script -qec "bash -c 'source \"$ROOT/scripts/play-steps.sh\"; build \"$WORK/build\"'" /dev/null > "$WORK/tty"
tr -d '\n' < "$WORK/tty" | grep -q $'\rBuilding the game: done\r' ||
  fail "terminal output: $(od -c "$WORK/tty" | head -5)"
[ "$(tr -cd '\n' < "$WORK/tty" | wc -c)" = 1 ] || fail "more than one line on a terminal"
echo "ok: play steps"
