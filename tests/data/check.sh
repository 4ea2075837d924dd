# check.sh KIND FILE...: the desktop files as the tools that read them judge them. Any complaint,
# even one the tool itself counts as a mere warning or hint, fails.
set -euo pipefail
kind=$1
shift
out=$(mktemp)
trap 'rm -f "$out"' EXIT

case "$kind" in
  desktop-entry)
    desktop-file-validate "$@" > "$out" 2>&1 || { cat "$out" >&2; exit 1; }
    ;;
  metainfo)
    # --pedantic: the smallest remarks too; --no-net: the screenshot's address is not fetched.
    appstreamcli validate --no-net --pedantic --no-color "$@" > "$out" 2>&1 || { cat "$out" >&2; exit 1; }
    grep -q '^[EWIP]:' "$out" && { cat "$out" >&2; exit 1; }
    ;;
  man)
    for page in "$@"; do
      LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" > /dev/null 2> "$out"
      [ ! -s "$out" ] || { echo "$page:" >&2; cat "$out" >&2; exit 1; }
    done
    ;;
  icons)
    # Every PNG as large as its name says, drawn (not empty), with a see-through background.
    for png in "$@"; do
      [[ $png =~ -([0-9]+)\.png$ ]] || { echo "$png: no size in its name" >&2; exit 1; }
      size=${BASH_REMATCH[1]}
      read -r w h opaque corner <<< "$(convert "$png" -format '%w %h %[fx:mean.a>0.2] %[fx:p{0,0}.a]' info:)"
      [ "$w" = "$size" ] && [ "$h" = "$size" ] || { echo "$png: ${w}x$h, not ${size}x$size" >&2; exit 1; }
      [ "$opaque" = 1 ] || { echo "$png: hardly anything drawn" >&2; exit 1; }
      [ "$corner" = 0 ] || { echo "$png: the corner is not transparent" >&2; exit 1; }
    done
    ;;
  *)
    echo "check.sh: unknown kind $kind" >&2
    exit 2
    ;;
esac
echo "ok: $kind $*"
