# Helpers of the Wayland tests, on top of lib.sh: weston nested in the private Xvfb (its X11
# backend with the pixman renderer, so no GPU and no seat are needed, and Xvfb's keys and pointer
# pass through), its own XDG_RUNTIME_DIR, and the game on SDL's Wayland driver with no X display.
# Weston's output fills Xvfb's screen, so a screenshot of the root is what weston shows.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

WESTON_PID=""
BACKGROUND="236,233,216"  # the game's background colour

cleanup_weston() {
  # The game first, so that it does not see its compositor go away.
  [ -n "$GAME_PID" ] && kill -KILL "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
  [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null || true
  cleanup
}
trap cleanup_weston EXIT

start_weston() {
  start_xvfb
  export XDG_RUNTIME_DIR="$WORK/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  export WAYLAND_DISPLAY=squirmaloo-test
  # A plain background no game colour matches, no animations to wait out, no panel clock.
  cat > "$WORK/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-image=/nonexistent
background-color=0xff203040
panel-position=none
animation=none
close-animation=none
startup-animation=none
focus-animation=none
INI
  # One output of the screen's size in points, with WESTON_SCALE pixels to the point; or the
  # outputs WESTON_OUTPUTS describes, as weston.ini sections, each an X window of its own.
  local scale=${WESTON_SCALE:-1}
  local outputs=(--width=$(( SCREEN_W / scale )) --height=$(( SCREEN_H / scale )) --scale="$scale")
  if [ -n "${WESTON_OUTPUTS:-}" ]; then
    echo "$WESTON_OUTPUTS" >> "$WORK/weston.ini"
    outputs=(--output-count="$(grep -c '^\[output\]' <<< "$WESTON_OUTPUTS")")
  fi
  # WESTON_XWAYLAND=1: an X display of weston's own too, XWayland, started when a client opens it.
  [ -n "${WESTON_XWAYLAND:-}" ] && outputs+=(--xwayland)
  weston --backend=x11-backend.so --use-pixman "${outputs[@]}" --socket="$WAYLAND_DISPLAY" \
    --config="$WORK/weston.ini" > "$WORK/weston.log" 2>&1 &
  WESTON_PID=$!
  weston_up() { test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" && xwininfo -root -children | grep -q Weston; }
  wait_until 30 weston_up || fail "weston did not start: $(tail -n 5 "$WORK/weston.log")"
  # The pointer waits in a corner, out of the way of the window weston places: a window that
  # opens under the pointer gets decorations that ignore it (SDL 2.26 with libdecor 0.1, drawing
  # with GL or not).
  xdotool mousemove 0 0
}

# start_game_on_wayland [PROGRAM [ARGUMENT...]]: as start_game, on Wayland alone.
start_game_on_wayland() {
  local program=${1:-$GAME}
  export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
  (cd "$GAME_DIR" && unset DISPLAY && SDL_VIDEODRIVER=wayland exec "$program" "${@:2}") \
    > "$WORK/game.out" 2> "$WORK/game.err" < "${GAME_STDIN:-/dev/null}" &
  GAME_PID=$!
}

# open_on_wayland [PROGRAM [ARGUMENT...]]: starts the game (or PROGRAM) on Wayland alone and
# waits until weston shows its window with the worm in it.
open_on_wayland() {
  start_game_on_wayland "$@"
  find_wayland_window
}

# wshot FILE: what weston shows, taken while the game is stopped. Sets WIN_X, WIN_Y, WIN_W,
# WIN_H to the game's client area (the box of its background colour), all 0 if none is shown.
wshot() {
  kill -STOP "$GAME_PID"
  import -window root "$1"
  kill -CONT "$GAME_PID"
  local box
  # A black frame first, so the box is found even where the window touches the screen's edges.
  box=$(convert "$1" -fill black -fuzz 0 +opaque "rgb($BACKGROUND)" -fill white -opaque "rgb($BACKGROUND)" \
        -bordercolor black -border 1 -format '%@' info: 2>/dev/null)
  if [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && [ "${BASH_REMATCH[1]}" -gt 1 ]; then
    WIN_W=${BASH_REMATCH[1]} WIN_H=${BASH_REMATCH[2]}
    WIN_X=$(( BASH_REMATCH[3] - 1 )) WIN_Y=$(( BASH_REMATCH[4] - 1 ))
  else
    WIN_W=0 WIN_H=0 WIN_X=0 WIN_Y=0
  fi
}

# client_shot FILE: the game's client area alone, from a fresh wshot.
client_shot() {
  wshot "$WORK/screen.png"
  [ "$WIN_W" -gt 0 ] || return 1
  convert "$WORK/screen.png" -crop "${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}" +repage "$1"
}

# find_wayland_window: polls until weston shows the game's window with the worm in it.
find_wayland_window() {
  drawn() { client_shot "$WORK/drawn.png" && read -r w _ _ _ <<< "$(pink_box "$WORK/drawn.png")" && [ "$w" -gt 0 ]; }
  wait_until 30 drawn || fail "weston shows no game window with a worm"
}

# title_bar_drawn HEIGHT: polls fresh shots until the HEIGHT-pixel title bar above the client
# area is drawn (the decorations may commit it, or its caption, after the game's first frame):
# dark over at least half of it, with the caption's light letters left of the buttons, which a
# dark background alone has not. Fails otherwise. Leaves the shot in $WORK/screen.png and WIN_*
# from it.
title_bar_drawn() {
  local height=$1 dark=0 letters=0
  bar_drawn() {
    wshot "$WORK/screen.png"
    [ "$WIN_W" -gt 0 ] && [ "$WIN_Y" -ge "$height" ] || return 1
    dark=$(dark_pixels "$WORK/screen.png" "$WIN_X" $(( WIN_Y - height )) "$WIN_W" "$height")
    letters=$(convert "$WORK/screen.png" -crop "$(( WIN_W - 100 * height / 24 ))x${height}+${WIN_X}+$(( WIN_Y - height ))" \
      +repage -colorspace gray -threshold 50% -format '%[fx:round(mean*w*h)]' info:)
    [ "$dark" -gt $(( WIN_W * height / 2 )) ] && [ "$letters" -gt 300 ]
  }
  wait_until 10 bar_drawn ||
    fail "no ${height}-px title bar with its caption drawn above the client area at y=$WIN_Y ($dark dark, $letters light pixels)"
}

# press_title_button FROM_RIGHT COLOUR: clicks the title bar button centred FROM_RIGHT px left of
# the client area's right edge, as a player does: the pointer rests on it until it lights up in
# COLOUR ("r,g,b"), nudged a pixel at each look, since the decorations light a button only
# when the pointer moves over it, not when it just comes in. Needs WIN_* from a fresh wshot.
press_title_button() {
  local x=$(( WIN_X + WIN_W - $1 )) y=$(( WIN_Y - 12 )) colour=$2 nudge=0
  lit() {
    nudge=$(( 1 - nudge ))
    xdotool mousemove $(( x + nudge )) "$y"
    import -window root -crop "20x16+$(( x - 10 ))+$(( y - 8 ))" +repage "$WORK/button.png"
    [ "$(convert "$WORK/button.png" -fill black -fuzz 10% +opaque "rgb($colour)" -fill white \
         -opaque "rgb($colour)" -colorspace gray -format '%[fx:round(mean*w*h)]' info:)" -gt 100 ]
  }
  wait_until 10 lit || fail "the title bar button at $x,$y does not light up under the pointer"
  xdotool click 1
}
CLOSE_BUTTON="16 251,101,66"
MAXIMISE_BUTTON="48 35,136,35"
MINIMISE_BUTTON="80 255,187,0"

# no_gl_driver EGL: the game draws with no GL library or driver loaded, SDL having taken the EGL
# that draws nothing from the file EGL.
no_gl_driver() {
  grep -qF " $1" "/proc/$GAME_PID/maps" || fail "the idle EGL $1 is not loaded"
  if grep -E 'libEGL|libGL|/dri/|libLLVM' "/proc/$GAME_PID/maps" > "$WORK/gl"; then
    fail "a GL driver is loaded: $(head -n 1 "$WORK/gl")"
  fi
}
