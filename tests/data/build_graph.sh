# build_graph.sh BUILD_DIR: the build's rules as make reads them, without building anything: a
# rule that names its own output among its inputs is dropped by make with a warning, and the
# file is then never made again when its source changes.
set -euo pipefail
out=$(cmake --build "$1" -- -n 2>&1 > /dev/null) || { echo "$out" >&2; exit 1; }
if grep -i 'circular' <<< "$out" >&2; then exit 1; fi
echo "ok: no rule depends on its own output"
