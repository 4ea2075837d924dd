# The veil's words in the player's language: with LANGUAGE=de the pause veil says "Pausiert", and
# with a language the game has no translation for, "Paused". What the window shows is compared,
# pixel for pixel, with the expected words rendered by render-words in the game's font at the
# game's size (28 points at 72 dpi on a 96 dpi screen): the white of the words against the veil.
source "$(dirname "$0")/lib.sh"
start_xvfb

# words_in SHOT OUT: the pixels of the veil's white words in the middle of SHOT, cut to their box.
# Through the veil the board is at most 118 in any channel, so a channel above 200 is the words.
words_in() {
  local w h
  read -r w h <<< "$(identify -format '%w %h' "$1")"
  convert "$1" -crop "400x120+$(( w / 2 - 200 ))+$(( h / 2 - 60 ))" +repage \
    -fx '(r > 0.784 && g > 0.784 && b > 0.784) ? 1 : 0' -trim +repage "$2"
}
# expected TEXT OUT: TEXT as rendered, cut to its box where it covers enough to pass 200 over the
# veil (a coverage above 62.5 %).
expected() {
  "$RENDER_WORDS" 28 72 "$WORK/words.pgm" "$1" > /dev/null || fail "render-words $1"
  convert "$WORK/words.pgm" -threshold 62.5% -trim +repage "$2"
}
# matches A B: the same size, and at most one pixel in 40 differing (edges the board's colour
# under the veil tips over).
matches() {
  local a b differ
  a=$(identify -format '%w %h' "$1")
  b=$(identify -format '%w %h' "$2")
  [ "$a" = "$b" ] || return 1
  read -r w h <<< "$a"
  differ=$(compare -metric AE "$1" "$2" /dev/null 2>&1)
  [ "$differ" -le $(( w * h / 40 )) ]
}

paused_shot() { shot "$WORK/paused.png"; veiled "$WORK/paused.png"; }

# shows LANGUAGE TEXT OTHER: the game started with LANGUAGE and paused shows TEXT, not OTHER.
shows() {
  LANGUAGE=$1 start_game
  find_window
  xdotool key p
  wait_until 10 paused_shot ||
    fail "LANGUAGE=$1: no pause veil shown"
  words_in "$WORK/paused.png" "$WORK/shown.png"
  expected "$2" "$WORK/wanted.png"
  expected "$3" "$WORK/other.png"
  matches "$WORK/shown.png" "$WORK/wanted.png" ||
    fail "LANGUAGE=$1: the veil does not say \"$2\" ($(identify -format '%wx%h' "$WORK/shown.png") shown, $(identify -format '%wx%h' "$WORK/wanted.png") expected)"
  ! matches "$WORK/shown.png" "$WORK/other.png" || fail "LANGUAGE=$1: \"$2\" and \"$3\" look the same"
  kill -KILL "$GAME_PID"
  wait "$GAME_PID" 2> /dev/null || true
  GAME_PID=""
}

shows de Pausiert Paused
shows xx Paused Pausiert
echo "ok: the pause veil in German, and in English for an unknown language"
