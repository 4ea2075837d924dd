# install.sh BUILD_DIR: cmake --install into a prefix other than the one configured, as a player
# installing for themselves does: every file is there, the sound files exactly those the game's list
# names, and the launcher and the manual page name the folders really installed to.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/home/.local
cmake --install "$1" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install"; }

for file in bin/squirmaloo bin/squirmaloo-replay lib/games/squirmaloo/libsquirmaloo-idle-egl.so \
    share/applications/squirmaloo.desktop share/metainfo/org.squirmaloo.squirmaloo.metainfo.xml \
    share/icons/hicolor/scalable/apps/squirmaloo.svg \
    share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/squirmaloo.png \
    share/man/man6/squirmaloo.6.gz share/man/man6/squirmaloo-replay.6.gz \
    share/locale/{de,es,fr}/LC_MESSAGES/squirmaloo.mo share/man/{de,es,fr}/man6/squirmaloo.6.gz; do
  [ -f "$prefix/$file" ] || fail "cmake --install did not install $file"
done

# The build reads the file names from the game's list on its own (CMakeLists.txt); the game and its
# synthesiser compile the list. A sound the build left out would be silence in the installed game.
listed=$("$1/squirmaloo-sounds" --names)
[ -n "$listed" ] || fail "squirmaloo-sounds --names printed no sound"
[ -d "$prefix/share/squirmaloo" ] || fail "cmake --install did not install share/squirmaloo/"
installed=$(find "$prefix/share/squirmaloo" -mindepth 1 -printf '%P\n' | sort)
[ "$installed" = "$(sort <<< "$listed")" ] ||
  fail "the installed sounds ($(echo $installed)) are not the game's list ($(echo $listed))"
zcat "$prefix/share/man/man6/squirmaloo.6.gz" | grep -qxF ".I $(paste -sd ' ' <<< "$listed")" ||
  fail "the manual page does not list the game's sounds"

entry=$prefix/share/applications/squirmaloo.desktop
[ "$(sed -n 's/^Exec=//p' "$entry")" = "$prefix/bin/squirmaloo" ] || fail "the launcher: $(grep ^Exec= "$entry")"
[ "$(sed -n 's/^Path=//p' "$entry")" = "$prefix/share/squirmaloo" ] || fail "the launcher: $(grep ^Path= "$entry")"
zcat "$prefix/share/man/man6/squirmaloo.6.gz" | grep -qF "$prefix/share/squirmaloo" ||
  fail "the manual page does not name the installed data folder"
# The installed game finds its translations from its own folder, and the launcher has them too.
LANGUAGE=de "$prefix/bin/squirmaloo" --help | grep -q '^Aufruf: squirmaloo' ||
  fail "the installed game's --help is not in German with LANGUAGE=de"
grep -qx 'GenericName\[fr\]=Jeu de vers' "$entry" || fail "the installed launcher has no French"
zcat "$prefix/share/man/es/man6/squirmaloo.6.gz" | grep -qx '.SH CONTROLES' ||
  fail "the Spanish manual page has no controls in Spanish"
zcat "$prefix/share/man/es/man6/squirmaloo.6.gz" | grep -qF "$prefix/share/squirmaloo" ||
  fail "the Spanish manual page does not name the installed data folder"
echo "ok: cmake --install into $prefix"
