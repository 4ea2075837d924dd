# lintian.sh DEB_DIR: Debian's package checker finds no error and no warning in the .deb.
set -euo pipefail
debs=("$1"/squirmaloo_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || { echo "not one .deb in $1: ${debs[*]}" >&2; exit 1; }
# It warns on stderr when run as root, which is how CI runs it; that says nothing about the package.
lintian --fail-on error,warning --info "${debs[0]}" 2> >(grep -v 'running with root privileges' >&2)
echo "ok: lintian ${debs[0]##*/}"
