# The .deb as a player gets it (built into DEB_DIR by the package/deb test): its dependencies met
# on this machine, installed into a scratch root (by dpkg itself when run as root), and the game
# started there the way its launcher starts it: window up, a sound heard, closed with status 0.
# Then from a folder without sounds, which the installed game finds beside itself. In CI as root,
# where the machine is CI's own, the package is also installed for real with dpkg -i and removed.
source "$(dirname "$0")/lib.sh"

debs=("$DEB_DIR"/squirmaloo_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "not one .deb in $DEB_DIR: ${debs[*]}"
DEB=${debs[0]}

depends=$(dpkg-deb -f "$DEB" Depends)
dpkg-checkbuilddeps -d "$depends" /dev/null 2> "$WORK/depends.err" ||
  fail "the package's dependencies are not met here: $(cat "$WORK/depends.err")"

# install_into ROOT: the package's files under ROOT.
install_into() {
  if [ "$(id -u)" = 0 ]; then
    # dpkg with an empty database of its own in ROOT: only the package is known there, so its
    # dependencies (checked above) are let be.
    mkdir -p "$1/var/lib/dpkg/info" "$1/var/lib/dpkg/updates"
    touch "$1/var/lib/dpkg/status"
    dpkg --root="$1" --force-depends --install "$DEB" > "$WORK/dpkg.log" 2>&1 ||
      { cat "$WORK/dpkg.log" >&2; fail "dpkg could not install the package into a scratch root"; }
  else
    dpkg-deb --extract "$DEB" "$1"
  fi
}

# check_installed ROOT: every file a player gets is there.
check_installed() {
  local file
  for file in usr/games/squirmaloo usr/games/squirmaloo-replay usr/lib/games/squirmaloo/libsquirmaloo-idle-egl.so \
      usr/share/squirmaloo/{split,eat,shake,pop}.wav \
      usr/share/applications/squirmaloo.desktop usr/share/metainfo/org.squirmaloo.squirmaloo.metainfo.xml \
      usr/share/icons/hicolor/scalable/apps/squirmaloo.svg \
      usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/squirmaloo.png \
      usr/share/man/man6/squirmaloo.6.gz usr/share/man/man6/squirmaloo-replay.6.gz \
      usr/share/doc/squirmaloo/copyright usr/share/doc/squirmaloo/changelog.gz; do
    [ -f "$1/$file" ] || fail "the package does not install /$file"
  done
  [ -x "$1/usr/games/squirmaloo" ] || fail "/usr/games/squirmaloo is not executable"
}

# desktop_key ROOT KEY: the value of KEY in the installed launcher.
desktop_key() {
  sed -n "s/^$2=//p" "$1/usr/share/applications/squirmaloo.desktop"
}

# heard: the disk audio driver's output has more than silence in it.
heard() {
  local loud
  loud=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$SDL_DISKAUDIOFILE" -n stat 2>&1 |
    awk '/Maximum amplitude/ {print $3}')
  awk -v a="${loud:-0}" 'BEGIN { exit !(a > 0.2) }'
}

# play FOLDER PROGRAM WHAT: starts PROGRAM in FOLDER; its window is up and drawn, food 0 is eaten
# within the first ticks with a sound, and closing the window ends it with status 0.
play() {
  export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/audio.raw"
  rm -f "$SDL_DISKAUDIOFILE"
  GAME_DIR=$1
  open_game "$2"
  wait_until 10 heard || fail "$3 played no sound"
  if [ -n "${WANT_CLASS:-}" ]; then
    # The desktop ties the window to its launcher by the class the launcher names.
    local class
    class=$(xprop -id "$WID" WM_CLASS)
    [[ $class == *"\"$WANT_CLASS\""* ]] || fail "the window's class ($class) is not $WANT_CLASS"
  fi
  "$X_CLOSE" "$WID"
  wait_for_exit 10
  [ "$GAME_STATUS" = 0 ] || fail "$3 ended with status $GAME_STATUS"
}

# launch ROOT WHAT: plays the game the way the launcher installed under ROOT starts it.
launch() {
  local exec path
  exec=$(desktop_key "$1" Exec)
  path=$(desktop_key "$1" Path)
  [ "$exec" = /usr/games/squirmaloo ] || fail "the launcher starts '$exec'"
  [ "$path" = /usr/share/squirmaloo ] || fail "the launcher starts the game in '$path'"
  WANT_CLASS=$(desktop_key "$1" StartupWMClass) play "$1$path" "$1$exec" "$2"
}

start_xvfb

ROOT=$WORK/root
install_into "$ROOT"
check_installed "$ROOT"

launch "$ROOT" "the game started by its launcher"
# From a folder without sounds: the game finds its own beside itself.
mkdir "$WORK/elsewhere"
play "$WORK/elsewhere" "$ROOT/usr/games/squirmaloo" "the game started from another folder"
echo "ok: installed into a scratch root, launched, heard, closed"

installed_for_real() {
  [ "$(dpkg-query -W -f='${Status}' squirmaloo 2> /dev/null)" = "install ok installed" ]
}
if [ "$(id -u)" = 0 ] && [ "${CI:-}" = true ] && ! installed_for_real; then
  trap 'dpkg --purge squirmaloo > /dev/null 2>&1 || true; cleanup' EXIT
  dpkg --install "$DEB" > "$WORK/dpkg.log" 2>&1 ||
    { cat "$WORK/dpkg.log" >&2; fail "dpkg -i failed"; }
  check_installed ""
  launch "" "the game installed with dpkg -i"
  dpkg --purge squirmaloo > "$WORK/dpkg.log" 2>&1 || { cat "$WORK/dpkg.log" >&2; fail "dpkg --purge failed"; }
  [ ! -e /usr/games/squirmaloo ] || fail "dpkg --purge left /usr/games/squirmaloo"
  echo "ok: installed with dpkg -i, launched, heard, closed, purged"
fi
