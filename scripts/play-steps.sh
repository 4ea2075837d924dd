# The steps of ./play, each saying what it does in a line or two, and nothing at all when there is
# nothing to do. Sourced by ./play (and by its test); SAID tells whether anything was said.
SAID=0
shopt -s lastpipe

say() {
  SAID=1
  echo "$@"
}

# install_packages: the installer's own lines ("Installing: ...") pass through, only if it installs.
install_packages() {
  scripts/install-deps play | while IFS= read -r line; do say "$line"; done
}

# configure_build SOURCE BUILD [OPTION...]: says so only the first time, when there is no cache.
configure_build() {
  local source=$1 build=$2
  shift 2
  [ -f "$build/CMakeCache.txt" ] || say "Configuring the build in $build/"
  cmake -S "$source" -B "$build" "$@" > /dev/null
}

# build BUILD: quiet while everything is up to date; once a file is compiled, linked or made, a
# progress count: one line rewritten on a terminal, a line at every quarter elsewhere.
build() {
  local line percent shown=-1 started=0
  cmake --build "$1" -j "$(nproc)" | while IFS= read -r line; do
    [[ $line =~ ^\[\ *([0-9]+)%\]\ (Building|Linking|Synthesising|Generating) ]] || continue
    percent=${BASH_REMATCH[1]}
    if [ -t 1 ]; then
      [ "$percent" = "$shown" ] || printf '\rBuilding the game: %3d%%' "$percent"
    elif [ "$started" = 0 ] || [ $(( percent / 25 )) -gt $(( shown / 25 )) ]; then
      echo "Building the game: $percent%"
    fi
    started=1 shown=$percent SAID=1
  done
  if [ "$started" = 1 ]; then
    if [ -t 1 ]; then printf '\rBuilding the game: done\n'; else echo "Building the game: done"; fi
  fi
}
