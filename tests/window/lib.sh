# Shared helpers of the real-window tests: a private Xvfb, the game started in its own folder,
# polling with deadlines (never fixed sleeps), and pixels read from screenshots.
# The environment gives GAME, GAME_DIR, X_CLOSE, SCENE, BOX_PICTURE and the other test
# programs (see tests/CMakeLists.txt).
# Sourced once, whichever helpers' file (weston.sh, record_lib.sh) brings it in first.
[ -z "${WINDOW_LIB_LOADED:-}" ] || return 0
WINDOW_LIB_LOADED=yes
set -euo pipefail

# These scripts' folder, where the scenes' start documents are too.
WINDOW_TESTS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

CAPTION="Squirmaloo by Brandlow aka Quillet"
SCREEN_W=1024
SCREEN_H=768
WORK=$(mktemp -d)
# The game's own words in English whatever the machine's language; a test of another language
# gives the game LANGUAGE itself.
export LANGUAGE=en
XVFB_PID=""
GAME_PID=""
WM_PID=""

# The player's settings are the test's own, and those of a player who has seen the help: only a
# test of the first start empties the folder.
export XDG_CONFIG_HOME="$WORK/config"
mkdir -p "$XDG_CONFIG_HOME/squirmaloo"
echo "help_seen = true" > "$XDG_CONFIG_HOME/squirmaloo/settings.ini"

cleanup() {
  # SIGKILL: whatever state the game is in, it goes now.
  [ -n "$GAME_PID" ] && kill -KILL "$GAME_PID" 2>/dev/null || true
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for log in "$WORK"/game.err; do [ -s "$log" ] && sed 's/^/  game stderr: /' "$log" >&2; done
  exit 1
}

# wait_until SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds or time is up.
wait_until() {
  local deadline=$(( $(date +%s%N) + $1 * 1000000000 ))
  shift
  until "$@"; do
    [ "$(date +%s%N)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

start_xvfb() {
  # A held key only repeats after 5 s, so a press-and-hold is one press. -noreset keeps what a
  # test sets on the server (xrdb resources) after the client that set it is gone.
  Xvfb -displayfd 1 -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -ardelay 5000 -nolisten tcp -noreset \
    > "$WORK/display" 2> "$WORK/xvfb.log" &
  XVFB_PID=$!
  wait_until 20 test -s "$WORK/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$WORK/display")"
  # Only this display: a Wayland desktop the tests run in would be taken first.
  unset WAYLAND_DISPLAY
}

# start_game [PROGRAM [ARGUMENT...]]: starts the game (or PROGRAM) in GAME_DIR, where its sounds are.
start_game() {
  local program=${1:-$GAME}
  # Quiet by default; tests that listen set SDL_AUDIODRIVER themselves.
  export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
  (cd "$GAME_DIR" && exec "$program" "${@:2}") > "$WORK/game.out" 2> "$WORK/game.err" < "${GAME_STDIN:-/dev/null}" &
  GAME_PID=$!
}

# start_scene START [ARGUMENT...]: starts the scene program, the real game from the state of the
# start document START (a file beside these scripts), with ARGUMENTs (--record FILE).
start_scene() {
  GAME_STDIN="$WINDOW_TESTS/$1" start_game "$SCENE" "${@:2}"
}

# open_game [PROGRAM [ARGUMENT...]]: starts the game (or PROGRAM) and waits for its first frame.
open_game() {
  start_game "$@"
  find_window
}

# open_scene START [ARGUMENT...]: starts the scene on START and waits for its first frame.
open_scene() {
  start_scene "$@"
  find_window
}

# start_openbox: a window manager, as most players have one, up before the game is started.
start_openbox() {
  openbox --config-file /dev/null > "$WORK/wm.log" 2>&1 &
  WM_PID=$!
  wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  wait_until 10 wm_up || fail "openbox did not start"
}

# Polls until the game's own window exists and sets WID, whatever it shows.
find_game_window() {
  # By the game's own process too: a window of a game that has just ended can outlive it briefly.
  wait_until 30 sh -c "xdotool search --all --pid '$GAME_PID' --name '^${CAPTION}\$' > '$WORK/wid' 2>/dev/null" ||
    fail "no window named '$CAPTION'"
  WID=$(head -n 1 "$WORK/wid")
}

# Polls until the window shows the worm, so the first frame has been drawn.
find_window() {
  find_game_window
  drawn() { shot "$WORK/drawn.png"; read -r w _ _ _ <<< "$(pink_box "$WORK/drawn.png")"; [ "$w" -gt 0 ]; }
  wait_until 30 drawn || fail "the window shows no worm"
}

# geometry: sets WIN_X, WIN_Y (client area on the screen), WIN_W, WIN_H.
geometry() {
  local info
  info=$(xwininfo -id "$WID")
  WIN_X=$(awk '/Absolute upper-left X/ {print $4}' <<< "$info")
  WIN_Y=$(awk '/Absolute upper-left Y/ {print $4}' <<< "$info")
  WIN_W=$(awk '/^ *Width:/ {print $2}' <<< "$info")
  WIN_H=$(awk '/^ *Height:/ {print $2}' <<< "$info")
}

# shot FILE: the game's client area, taken while the game is stopped so no tick lands mid-shot.
shot() {
  geometry
  kill -STOP "$GAME_PID"
  import -window root "$WORK/root.png"
  kill -CONT "$GAME_PID"
  convert "$WORK/root.png" -crop "${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}" +repage "$1"
}

# same_as A B: the two pictures are the same to the pixel. differing A B: how many pixels differ.
same_as() { [ "$(differing "$1" "$2")" = 0 ]; }
differing() { compare -metric AE "$1" "$2" /dev/null 2>&1; }

# drawn_afresh_as FILE: covered in black and uncovered (xrefresh, while the game is stopped, so
# the black is seen to reach its window), the window is drawn again by the game as FILE shows
# it. Whatever reached the game before is handled by then: the redraw comes after it.
drawn_afresh_as() {
  geometry
  kill -STOP "$GAME_PID"
  xrefresh -black
  covered() {
    import -window root "$WORK/root.png"
    convert "$WORK/root.png" -crop "${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}" +repage "$WORK/covered.png"
    ! same_as "$1" "$WORK/covered.png"
  }
  local status=0
  wait_until 5 covered "$1" || status=$?
  kill -CONT "$GAME_PID"
  [ "$status" = 0 ] || fail "xrefresh left the window showing what it showed"
  shows() { shot "$WORK/afresh.png"; same_as "$1" "$WORK/afresh.png"; }
  wait_until 10 shows "$1"
}

# settled FILE: what the window shows, kept in FILE, is what the game draws it as afresh: no
# change is still on its way to it.
settled() {
  shot "$1"
  drawn_afresh_as "$1"
}

# veiled FILE: the client area in FILE shows the game paused: the veil darkens the background
# (236,233,216) and "Paused" is written in white in the middle.
veiled() {
  local w h white
  read -r w h <<< "$(identify -format '%w %h' "$1")"
  [ "$(pixel "$1" 5 5 | cut -d, -f1)" -lt 150 ] || return 1
  white=$(convert "$1" -crop "200x80+$(( w / 2 - 100 ))+$(( h / 2 - 40 ))" +repage \
          -fill black -fuzz 10% +opaque white -fill white -opaque white -colorspace gray \
          -format '%[fx:round(mean*w*h)]' info:)
  [ "$white" -gt 100 ]
}

# pixel FILE X Y: "r,g,b" of one pixel.
pixel() {
  convert "$1" -format "%[fx:round(255*p{$2,$3}.r)],%[fx:round(255*p{$2,$3}.g)],%[fx:round(255*p{$2,$3}.b)]" info:
}

# pink_box FILE: "W H X Y" of the box around every pixel of worm colour, or "0 0 0 0".
pink_box() {
  local box
  box=$(convert "$1" -fill black -fuzz 3% +opaque 'rgb(255,128,128)' -fill white -opaque 'rgb(255,128,128)' \
        -format '%@' info: 2>/dev/null)
  if [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && [ "${BASH_REMATCH[1]}" -gt 1 ]; then
    echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]} ${BASH_REMATCH[3]} ${BASH_REMATCH[4]}"
  else
    echo "0 0 0 0"
  fi
}

# pink_pixels FILE: how many pixels have the worm's colour.
pink_pixels() {
  convert "$1" -fill black -fuzz 3% +opaque 'rgb(255,128,128)' -fill white -opaque 'rgb(255,128,128)' \
    -colorspace gray -format '%[fx:round(mean*w*h)]' info:
}

# worm_has_grown: true once a frozen screenshot ($WORK/grown.png) shows two parts' worth of worm:
# one part's inside is about 600 pixels. Holds wherever the parts are, unless one is out of view.
# explosion_seen: polls for up to 20 s until the parts have burst apart since find_window's first
# frame: spread wider than they were, or all out of the window.
explosion_seen() {
  local start_w start_h
  read -r start_w start_h _ _ <<< "$(pink_box "$WORK/drawn.png")"
  flying() {
    shot "$WORK/now.png"
    read -r w h _ _ <<< "$(pink_box "$WORK/now.png")"
    [ "$w" -eq 0 ] || [ "$w" -gt $(( start_w + 60 )) ] || [ "$h" -gt $(( start_h + 60 )) ]
  }
  wait_until 20 flying
}

worm_has_grown() {
  shot "$WORK/grown.png"
  [ "$(pink_pixels "$WORK/grown.png")" -gt 1000 ]
}

# set_dpi DPI: the screen's resolution as desktops announce it, in the X resource database.
set_dpi() {
  echo "Xft.dpi: $1" | xrdb -nocpp -merge
  xrdb -query | grep -qx "Xft.dpi:[[:space:]]*$1" || fail "xrdb did not take Xft.dpi $1"
}

# dark_box FILE X Y W H: "W H X Y" of the box around the region's pixels darker than mid grey.
dark_box() {
  local box
  box=$(convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace gray -threshold 50% -negate \
        -format '%@' info: 2>/dev/null)
  if [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]; then
    echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]} $(( BASH_REMATCH[3] + $2 )) $(( BASH_REMATCH[4] + $3 ))"
  else
    echo "0 0 0 0"
  fi
}

# counter_height FILE Y H: the height of the counters' text in the band of the client area.
counter_height() {
  local h
  read -r _ h _ _ <<< "$(dark_box "$1" 0 "$2" 300 "$3")"
  echo "$h"
}

# dark_pixels FILE X Y W H: how many pixels of the region are darker than mid grey.
dark_pixels() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace gray -threshold 50% -negate \
    -format '%[fx:round(mean*w*h)]' info:
}

# game_has_ended: the game's process is gone or only waits to be reaped.
game_has_ended() {
  ! kill -0 "$GAME_PID" 2>/dev/null || grep -q '^State:.*zombie' "/proc/$GAME_PID/status" 2>/dev/null
}

# ends_with_server_stopped SERVER_PID SIGNAL SECONDS WHAT: sends SIGNAL to the game while the
# display server SERVER_PID is stopped, lets the server go on, and fails unless the game ended
# within SECONDS meanwhile (WHAT names it in the failure); then sets GAME_STATUS as wait_for_exit.
ends_with_server_stopped() {
  local ended=0
  kill -"$2" "$GAME_PID"
  wait_until "$3" game_has_ended || ended=$?
  kill -CONT "$1"
  [ "$ended" = 0 ] || fail "SIG$2 did not end $4"
  wait_for_exit 10
}

# wait_for_exit SECONDS: waits for the game to end and sets GAME_STATUS to its exit status.
wait_for_exit() {
  wait_until "$1" game_has_ended || fail "the game did not end"
  GAME_STATUS=0
  wait "$GAME_PID" || GAME_STATUS=$?
  GAME_PID=""
}

# part0_sharp_at_twice FILE: in the client-area shot FILE of the game's start at twice the 96-dpi
# size, part 0 is drawn sharp at its new size. Part 0 at 3720,2640 twips is 496,352 px and 54 px
# square: its pink inside, within a 2-px outline, is 50 px high from y=354; it moves left 54 px a
# tick. Sets w h x y to part 0's pink box.
part0_sharp_at_twice() {
  read -r w h x y <<< "$(pink_box "$1")"
  [ "$y" -ge 353 ] && [ "$y" -le 355 ] && [ "$h" -ge 49 ] && [ "$h" -le 51 ] || fail "part 0's pink box $w $h $x $y"
  local step=$(( (x - 498 + 54 * 20) % 54 ))
  [ "$step" -le 1 ] || [ "$step" -ge 53 ] || fail "part 0's inside at x=$x is not a whole number of 54-px steps from 498"

  # A sharp edge: along the middle of part 0, background, then the dark outline, then pink, with
  # no blur between them.
  local middle=$(( y + h / 2 )) dx r g b
  [ "$(pixel "$1" $(( x - 3 )) "$middle")" = "236,233,216" ] || fail "no background left of part 0"
  for dx in 2 1; do
    read -r r g b <<< "$(pixel "$1" $(( x - dx )) "$middle" | tr , ' ')"
    [ $(( r + g + b )) -lt 150 ] || fail "the outline $dx px left of the inside is not dark ($r,$g,$b)"
  done
  [ "$(pixel "$1" "$x" "$middle")" = "255,128,128" ] || fail "the inside does not start sharp"

  # Drawn at its new size, not a 27-px figure stretched: halving then doubling the pixels does not
  # give the same picture back (a stretched one would, pixel for pixel, when aligned).
  convert "$1" -crop "58x58+$(( x - 4 ))+$(( y - 4 ))" +repage "$WORK/part.png"
  convert "$WORK/part.png" -sample 50% -sample 200% "$WORK/blown.png"
  local changed
  changed=$(compare -metric AE "$WORK/part.png" "$WORK/blown.png" null: 2>&1 || true)
  [ "${changed%% *}" -gt 20 ] || fail "part 0 looks stretched from half its size ($changed pixels differ)"
}

# launcher_class: the name the desktop matches the game's window by, checked to be one: the
# launcher the metainfo names (its desktop-id), less .desktop, which is also its StartupWMClass.
launcher_class() {
  local id entry class
  id=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$GAME_DIR"/data/*.metainfo.xml)
  entry=$GAME_DIR/data/$id
  [ -n "$id" ] && [ -f "$entry" ] || fail "the metainfo's launcher '$id' is not built"
  class=$(sed -n 's/^StartupWMClass=//p' "$entry")
  [ "$class" = "${id%.desktop}" ] || fail "the launcher $id has StartupWMClass '$class'"
  echo "$class"
}

# box_reference FACTOR: the game-over box as the game's own drawing code draws it at FACTOR times
# its 96-dpi size, into BOX_REF; sets BOX_W and BOX_H to its size.
box_reference() {
  BOX_REF="$WORK/box-$1.bmp"
  "$BOX_PICTURE" "$1" "$BOX_REF" || fail "cannot draw the reference box at $1"
  read -r BOX_W BOX_H <<< "$(identify -format '%w %h' "$BOX_REF")"
}

# box_centred FILE: the client-area shot FILE shows the reference box centred on it: at most one
# pixel in 200 differs by more than a few per cent. Off by one pixel, its outline alone differs
# by more than that.
box_centred() {
  local w h x y differ
  read -r w h <<< "$(identify -format '%w %h' "$1")"
  x=$(( (w - BOX_W) / 2 )) y=$(( (h - BOX_H) / 2 ))
  convert "$1" -crop "${BOX_W}x${BOX_H}+$x+$y" +repage "$WORK/box-crop.png"
  differ=$(compare -metric AE -fuzz 4% "$BOX_REF" "$WORK/box-crop.png" null: 2>&1 || true)
  BOX_DIFFERING=${differ%% *}
  [ "$BOX_DIFFERING" -le $(( BOX_W * BOX_H / 200 )) ]
}

# box_up: the game has opened its box (the scene program prints it) and the window shows it centred.
GAME_OVER_LINE="message box: Game Over. 'That didn't taste very nice...'"
box_up() {
  grep -qxF "$GAME_OVER_LINE" "$WORK/game.out" && shot "$WORK/box.png" && box_centred "$WORK/box.png"
}

# game_over_box [ARGUMENT...]: starts the scene one tick before a head touches rotten food, with
# ARGUMENTs, and waits until its game-over box is up and centred as the game's own drawing code
# draws it at 96 dpi. The death is a tick away: the box is what to wait for, not a worm that may
# already have flown off.
game_over_box() {
  box_reference 1
  start_scene death_scene_short.json "$@"
  find_game_window
  wait_until 30 box_up || fail "no game-over box centred in the window (${BOX_DIFFERING:-all} pixels differ)"
}

# sound_mark_shown: the top right corner of the client area shows the sound's mark, muted or a
# volume just set (dark shapes on its light plate).
sound_mark_shown() {
  shot "$WORK/corner.png"
  [ "$(dark_pixels "$WORK/corner.png" $(( WIN_W - 120 )) 0 120 50)" -gt 20 ]
}

# audio_ran_for SECONDS: waits until the game's sound device, SDL's disk driver, has played
# SECONDS more (silence too) into SDL_DISKAUDIOFILE, which it writes at the pace it plays: time
# gone by for the game itself, however loaded the machine. 44100 frames of two 16-bit samples a
# second.
audio_bytes() { stat -c %s "$SDL_DISKAUDIOFILE" 2> /dev/null || echo 0; }
audio_ran_for() {
  local until=$(( $(audio_bytes) + $1 * 176400 ))
  played_to() { [ "$(audio_bytes)" -ge "$1" ]; }
  wait_until $(( $1 * 4 + 10 )) played_to "$until" || fail "the sound device did not play on for $1 s"
}
