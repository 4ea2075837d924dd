# build_set.sh SOURCE OUT DEB_DIR: the game built, installed, uninstalled and packed as the README's
# Install section does it, with nothing on the PATH but the programs of the packages that
# `scripts/install-deps build` installs and of those a bare Debian system has (essential and
# required ones, and all their dependencies): an install rule that runs a tool of the test set
# fails here. The Release build in OUT/build is kept between runs; its .deb goes to DEB_DIR.
# The uninstall must leave the scratch prefix exactly as it was before the install, even after
# cpack has installed into its own staging folder in between, and must refuse a changed file.
set -euo pipefail
source=$1 out=$2 deb_dir=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The packages of the build set and of a bare system, and everything they depend on.
mapfile -t wanted < <("$source/scripts/install-deps" --list build)
mapfile -t base < <(dpkg-query -W -f='${Package} ${Essential} ${Priority} ${db:Status-Status}\n' |
  awk '($2 == "yes" || $3 == "required") && $4 == "installed" {print $1}')
apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "${wanted[@]}" "${base[@]}" 2> /dev/null |
  grep -v '^[ <]' | sort -u > "$work/packages"
# Their files, with every link resolved, as the view's test of a program's own file.
dpkg-query -W -f='${Package} ${db:Status-Status}\n' | awk '$2 == "installed" {print $1}' |
  sort -u | comm -12 - "$work/packages" > "$work/installed"
# (realpath passes over the paths that are gone, such as diverted ones, and says so by its status)
xargs dpkg -L < "$work/installed" 2> /dev/null | grep '^/' |
  { xargs -d '\n' realpath -eq 2> /dev/null || true; } | sort -u > "$work/files"

view=$out/path-view
rm -rf "$view"
mkdir -p "$view"
for program in /usr/bin/* /usr/sbin/*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  target=$(realpath -e "$program") || continue
  if grep -qxF "$target" "$work/files"; then ln -sf "$program" "$view/"; fi
done
# The view is no copy of the whole PATH: the test set's tools are not in it.
for tool in lintian convert xvfb-run xdotool clang appstreamcli; do
  if command -v "$tool" > /dev/null && [ -e "$view/$tool" ]; then
    fail "$tool is in the build set's view of the PATH"
  fi
done
for tool in cmake c++ make pkg-config rsvg-convert msgfmt gzip dpkg-shlibdeps; do
  [ -e "$view/$tool" ] || fail "the build set has no $tool"
done

in_view() { env -i HOME="$work" LANG=C.UTF-8 PATH="$view" "$@"; }
build=$out/build
jobs=$(nproc)
[ "$jobs" -le 4 ] || jobs=4
in_view cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSQUIRMALOO_TESTS=OFF \
  -DSQUIRMALOO_BENCHMARKS=OFF > "$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; fail "configuring with the build set only"; }
in_view cmake --build "$build" -j "$jobs" > "$work/build.log" 2>&1 ||
  { tail -40 "$work/build.log" >&2; fail "building with the build set only"; }

# Every hardening flag Debian's package builds use is in the Release build's commands.
flags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)
flags+=" $(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS)"
flags+=" $(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)"
commands=$(cat "$build/compile_commands.json" "$build"/src/desktop/CMakeFiles/squirmaloo.dir/link.txt)
for flag in $flags; do
  case $flag in -g | -O2 | -ffile-prefix-map=* | -Wdate-time) continue ;; esac
  spelled=${flag//-Wl,/} && spelled=${spelled//,/ }
  grep -qF -- "$flag" <<< "$commands" || grep -qF -- "$spelled" <<< "$commands" ||
    fail "the Release build lacks $flag"
done

# A scratch prefix holding other programs' files and an empty folder, as a home's .local does,
# in a folder whose name has a space and pattern characters in it.
prefix="$work/home/a c++ player/.local"
mkdir -p "$prefix/bin" "$prefix/share/applications" "$prefix/share/icons/hicolor"
echo other > "$prefix/bin/other-game"
echo other > "$prefix/share/applications/other.desktop"
snapshot() { (cd "$prefix" && find . -printf '%y %m %p\n' | sort && find . -type f -exec md5sum {} + | sort); }
snapshot > "$work/before"

in_view cmake --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "installing with the build set only"; }
[ -x "$prefix/bin/squirmaloo" ] || fail "the install put no game in $prefix/bin"
# cpack installs the same build again, staged under /usr: the record stays the one above.
rm -rf "$deb_dir"
mkdir -p "$deb_dir"
(cd "$build" && in_view cpack -G DEB -B "$deb_dir") > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack with the build set only"; }
grep -qx "prefix $prefix" "$build/install-record.txt" || fail "cpack replaced the install's record"
grep -qxF "$prefix/bin/squirmaloo" "$build/install_manifest.txt" ||
  fail "cpack replaced CMake's list of the install's files: $(head -n 3 "$build/install_manifest.txt")"

# A file changed since the install: nothing is removed, and the file is named.
entry=$prefix/share/applications/squirmaloo.desktop
cp "$entry" "$work/entry"
echo "# changed" >> "$entry"
snapshot > "$work/changed"
if in_view cmake --build "$build" --target uninstall > "$work/refused.log" 2>&1; then
  fail "the uninstall removed files although $entry changed"
fi
grep -qF "$entry" "$work/refused.log" || fail "the refusal does not name $entry: $(cat "$work/refused.log")"
snapshot | diff "$work/changed" - > /dev/null || fail "the refused uninstall removed files"
cp "$work/entry" "$entry"

in_view cmake --build "$build" --target uninstall > "$work/uninstall.log" 2>&1 ||
  { cat "$work/uninstall.log" >&2; fail "the uninstall"; }
snapshot | diff "$work/before" - >&2 || fail "the prefix is not as it was before the install"
# Once done, there is nothing left to uninstall, and it says so.
in_view cmake --build "$build" --target uninstall > "$work/again.log" 2>&1 ||
  { cat "$work/again.log" >&2; fail "a second uninstall"; }
grep -q "Nothing to uninstall" "$work/again.log" || fail "a second uninstall: $(cat "$work/again.log")"
echo "ok: built, installed, uninstalled and packed with the build set only"
