# lintian.sh DEB_DIR: Debian's package checker finds nothing to say about the .deb: no error, no
# warning and no info tag (a tag the package overrides, with its reason, does not count).
set -euo pipefail
debs=("$1"/squirmaloo_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || { echo "not one .deb in $1: ${debs[*]}" >&2; exit 1; }
# It warns on stderr when run as root, which is how CI runs it; that says nothing about the package.
lintian --fail-on error,warning,info --info --display-info "${debs[0]}" 2> >(grep -v 'running with root privileges' >&2)
echo "ok: lintian ${debs[0]##*/}"
