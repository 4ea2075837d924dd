# project_info.sh SOURCE BUILD DEB_DIR: the homepage, bug-report address and maintainer set in
# cmake/project_info.cmake are the ones the metainfo, the .deb, `squirmaloo --version` and
# docs/packaging.md give, and a packager's own values given when configuring replace them
# everywhere.
set -euo pipefail
source=$1 build=$2 deb_dir=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# default NAME: the value cmake/project_info.cmake gives NAME.
default() {
  sed -n "s/^set($1 \"\\([^\"]*\\)\".*/\\1/p" "$source/cmake/project_info.cmake"
}
# cached NAME BUILD: NAME's value in the build's cache.
cached() { sed -n "s/^$1:STRING=//p" "$2/CMakeCache.txt"; }

# check BUILD DEB: everything names the values the build was configured with.
check() {
  local homepage bugs maintainer screenshot metainfo version
  homepage=$(cached SQUIRMALOO_HOMEPAGE "$1")
  bugs=$(cached SQUIRMALOO_BUG_REPORTS "$1")
  maintainer=$(cached SQUIRMALOO_MAINTAINER "$1")
  screenshot=$(cached SQUIRMALOO_SCREENSHOT "$1")
  metainfo=$1/data/org.squirmaloo.squirmaloo.metainfo.xml
  grep -qF "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "the metainfo's homepage is not $homepage"
  grep -qF "<url type=\"bugtracker\">$bugs</url>" "$metainfo" || fail "the metainfo's bug tracker is not $bugs"
  grep -qF "<image>$screenshot</image>" "$metainfo" || fail "the metainfo's screenshot is not $screenshot"
  [ "$(dpkg-deb -f "$2" Homepage)" = "$homepage" ] || fail "the .deb's Homepage: $(dpkg-deb -f "$2" Homepage)"
  [ "$(dpkg-deb -f "$2" Maintainer)" = "$maintainer" ] || fail "the .deb's Maintainer: $(dpkg-deb -f "$2" Maintainer)"
  dpkg-deb --fsys-tarfile "$2" | tar -xO ./usr/share/doc/squirmaloo/changelog.gz | zcat |
    grep -qF -- "-- $maintainer  " || fail "the changelog's maintainer is not $maintainer"
  version=$("$1/squirmaloo" --version)
  grep -qxF "Home page: $homepage" <<< "$version" || fail "--version: $version"
  grep -qxF "Report bugs: $bugs" <<< "$version" || fail "--version: $version"
}

for name in SQUIRMALOO_HOMEPAGE SQUIRMALOO_BUG_REPORTS SQUIRMALOO_MAINTAINER; do
  value=$(default "$name")
  [ -n "$value" ] || fail "cmake/project_info.cmake sets no $name"
  [ "$(cached "$name" "$build")" = "$value" ] || fail "$build was not configured with the default $name"
  grep -qF -- "$value" "$source/docs/packaging.md" || fail "docs/packaging.md does not give $name's default, $value"
  grep -qF -- "-D$name=" "$source/docs/packaging.md" || fail "docs/packaging.md does not say how to set $name"
done
debs=("$deb_dir"/squirmaloo_*.deb)
check "$build" "${debs[0]}"

# A packager's values, given when configuring, reach the metainfo, the .deb's control and
# changelog, and the text --version prints (its object file alone is built).
other=$work/build
cmake -S "$source" -B "$other" -DCMAKE_BUILD_TYPE=Release -DSQUIRMALOO_TESTS=OFF \
  -DSQUIRMALOO_BENCHMARKS=OFF -DSQUIRMALOO_HOMEPAGE=https://games.test/worms \
  -DSQUIRMALOO_BUG_REPORTS=mailto:worms@games.test -DSQUIRMALOO_MAINTAINER="A Packager <p@games.test>" \
  > "$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; fail "configuring with other values"; }
# (configured; its translations are merged in at build time)
metainfo=$other/data/untranslated/org.squirmaloo.squirmaloo.metainfo.xml
for line in '<url type="homepage">https://games.test/worms</url>' \
    '<url type="bugtracker">mailto:worms@games.test</url>' \
    '<image>https://games.test/worms/screenshot.png</image>'; do
  grep -qF "$line" "$metainfo" || fail "the metainfo lacks $line"
done
grep -qF 'set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://games.test/worms")' "$other/CPackConfig.cmake" ||
  fail "the .deb's Homepage is not the packager's"
grep -qF 'set(CPACK_PACKAGE_CONTACT "A Packager <p@games.test>")' "$other/CPackConfig.cmake" ||
  fail "the .deb's Maintainer is not the packager's"
grep -qF -- '-- A Packager <p@games.test>  ' "$other/data/changelog" || fail "the changelog's maintainer"
(cd "$other/src/desktop" && make command_line.cpp.o) > "$work/make.log" 2>&1 ||
  { cat "$work/make.log" >&2; fail "building the command line"; }
object=$(find "$other" -name command_line.cpp.o)
for text in https://games.test/worms mailto:worms@games.test; do
  grep -qaF "$text" "$object" || fail "--version does not give $text"
done
echo "ok: the project's addresses and maintainer"
