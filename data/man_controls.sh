#!/usr/bin/env bash
# The manual page's CONTROLS section in other languages (the rest of the page stays English).
#   man_controls.sh extract PAGE.in           the section's texts for the translators, as a POT:
#                                             its heading, every line of text, and every key named
#                                             by .B alone (.BR lists name keys by their own names)
#   man_controls.sh translate PAGE.in LANG LOCALE_DIR
#                                             the page with those texts in LANG, from the compiled
#                                             translations in LOCALE_DIR
# Both on standard output.
set -euo pipefail
mode=$1 page=$2
number=0
inside=0
while IFS= read -r line || [ -n "$line" ]; do
  number=$((number + 1))
  text="" prefix=""
  if [ "$line" = ".SH CONTROLS" ]; then
    inside=1 prefix=".SH " text=CONTROLS
  elif [[ $line == .SH\ * ]]; then
    inside=0
  elif [ "$inside" = 1 ] && [[ $line =~ ^\.B\ ([^\"]+)$ ]]; then
    prefix=".B " text=${BASH_REMATCH[1]}
  elif [ "$inside" = 1 ] && [[ $line != .* ]] && [ -n "$line" ]; then
    text=$line
  fi
  if [ "$mode" = extract ]; then
    [ -n "$text" ] || continue
    quoted=${text//\\/\\\\}
    quoted=${quoted//\"/\\\"}
    printf '#: data/squirmaloo.6.in:%d\nmsgctxt "manual page"\nmsgid "%s"\nmsgstr ""\n\n' "$number" "$quoted"
  elif [ -z "$text" ]; then
    printf '%s\n' "$line"
  else
    printf '%s%s\n' "$prefix" "$(LC_ALL=C.UTF-8 LANGUAGE=$3 TEXTDOMAINDIR=$4 gettext -d squirmaloo -c "manual page" "$text")"
  fi
done < "$page"
