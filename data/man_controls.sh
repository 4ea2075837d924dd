#!/usr/bin/env bash
# The manual page's CONTROLS section in other languages (the rest of the page stays English).
#   man_controls.sh extract PAGE.in           the section's texts for the translators, as a POT:
#                                             its heading, each run of text lines (one text, as
#                                             sentences may run over a line's end), and each key
#                                             named by .B in words (a one-word name such as M or
#                                             F11, and the .BR lists, are the keys' own names)
#   man_controls.sh translate PAGE.in LANG LOCALE_DIR
#                                             the page with those texts in LANG, from the compiled
#                                             translations in LOCALE_DIR
# Both on standard output.
set -euo pipefail
mode=$1 page=$2
number=0 inside=0 run="" run_start=0

# put TEXT PREFIX LINE: a text for the translators, or its translation after PREFIX.
put() {
  if [ "$mode" = extract ]; then
    local quoted=${1//\\/\\\\}
    quoted=${quoted//\"/\\\"}
    quoted=${quoted//$'\n'/\\n}
    printf '#: data/squirmaloo.6.in:%d\nmsgctxt "manual page"\nmsgid "%s"\nmsgstr ""\n\n' "$3" "$quoted"
  else
    printf '%s%s\n' "$2" "$(LC_ALL=C.UTF-8 LANGUAGE=$lang TEXTDOMAINDIR=$locale_dir gettext -d squirmaloo -c "manual page" "$1")"
  fi
}
# keep LINE: a line that stays as it is.
keep() { [ "$mode" = extract ] || printf '%s\n' "$1"; }
flush() {
  [ -n "$run" ] || return 0
  put "$run" "" "$run_start"
  run=""
}

[ "$mode" = extract ] || { lang=$3 locale_dir=$4; }
while IFS= read -r line || [ -n "$line" ]; do
  number=$((number + 1))
  if [ "$inside" = 1 ] && [[ $line != .* ]] && [ -n "$line" ]; then
    if [ -z "$run" ]; then run=$line run_start=$number; else run+=$'\n'$line; fi
    continue
  fi
  flush
  if [ "$line" = ".SH CONTROLS" ]; then
    inside=1
    put CONTROLS ".SH " "$number"
  elif [[ $line == .SH\ * ]]; then
    inside=0
    keep "$line"
  elif [ "$inside" = 1 ] && [[ $line =~ ^\.B\ ([^\"]+\ [^\"]+)$ ]]; then
    put "${BASH_REMATCH[1]}" ".B " "$number"
  else
    keep "$line"
  fi
done < "$page"
flush
