# translations.sh SOURCE: the catalogues in po/ are whole and current. The template holds exactly
# the texts marked in the code, the launcher and the metainfo today; every language of po/LINGUAS
# translates every one of them (none missing, fuzzy, left in English or kept from an old text), and
# keeps the options and file names a text names as they are.
set -euo pipefail
source=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
po=$source/po

cmake -DSOURCE="$source" -DOUT="$work/extract" -DPOT="$work/squirmaloo.pot" -P "$po/extract.cmake"
texts() { msgcat --no-location --no-wrap --sort-output "$1"; }
diff <(texts "$po/squirmaloo.pot") <(texts "$work/squirmaloo.pot") >&2 ||
  fail "po/squirmaloo.pot is not current: run cmake --build BUILD --target update-po and translate what is new"

languages=$(grep -v '^#' "$po/LINGUAS")
[ -n "$languages" ] || fail "po/LINGUAS names no language"
for language in $languages; do
  file=$po/$language.po
  [ -f "$file" ] || fail "po/LINGUAS names $language, and there is no $file"
  msgcmp "$file" "$po/squirmaloo.pot" 2> "$work/cmp" || { cat "$work/cmp" >&2; fail "$language: texts missing"; }
  msgfmt --check --statistics -o /dev/null "$file" 2> "$work/stats" || { cat "$work/stats" >&2; fail "$language: msgfmt"; }
  grep -qE 'fuzzy|untranslated' "$work/stats" && fail "$language: $(cat "$work/stats")"
  grep -q '^#~' "$file" && fail "$language: texts kept from old ones (#~) in $file"
  # Every translation differs from its English, and names the same options and .wav files.
  msgexec -i "$file" sh -c '
    [ -n "$MSGEXEC_MSGID" ] || exit 0
    translated=$(cat)
    [ "$translated" != "$MSGEXEC_MSGID" ] || { echo "left in English: $MSGEXEC_MSGID"; exit 1; }
    for name in $(printf "%s" "$MSGEXEC_MSGID" | grep -oE -- "--[a-z]+|[a-z-]+\.(wav|json)|squirmaloo[a-z-]*" | sort -u); do
      printf "%s" "$translated" | grep -qF -- "$name" || { echo "$name lost in: $translated"; exit 1; }
    done' > "$work/texts" || { cat "$work/texts" >&2; fail "$language: $file"; }
done
echo "ok: the translations of $(echo $languages)"
