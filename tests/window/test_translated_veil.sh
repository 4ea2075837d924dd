# The veils' words in the player's language. With LANGUAGE=de the help veil of the first start and
# the pause veil are in German; with a language the game has no translation for, in English. What
# the window shows is compared, pixel for pixel, with the expected lines rendered by render-words
# in the game's font at the game's sizes (on a 96 dpi screen the font's points are at 72 dpi) and
# laid out as the veil lays them out: the white of the words against the veil.
source "$(dirname "$0")/lib.sh"
start_xvfb

HELP_DE=("So wird gespielt"
  "Links oder Rechts loslassen dreht jeden Wurmkopf in diese Richtung."
  "P oder Pause hält an, M schaltet stumm, - und + stellen die Lautstärke,"
  "F11 oder Alt+Eingabe schaltet auf Vollbild und zurück, Strg+Q beendet."
  "Im Browser dreht auch ein Tippen auf die linke oder rechte Hälfte."
  ""
  "Rotes Futter macht den Wurm, der es frisst, ein Glied länger."
  "Liegengebliebenes Futter wird magenta: verdorben und tödlich bei Berührung."
  "Ein Kopf, der auf einen Wurm trifft, beißt ihn entzwei: Das abgebissene Ende"
  "wird ein neuer Wurm und kriecht in die Gegenrichtung davon."
  "Unten links: die höchsten Nummern von Glied, Wurm und Futter."
  "Randmarken: Würmer und Futter im verborgenen Streifen dahinter."
  "squirmaloo --watch DATEI zeigt ein aufgezeichnetes Spiel noch einmal."
  "F1 oder ? zum Spielen")
HELP_EN=("How to play"
  "Release Left or Right to turn every worm's head that way."
  "P or Pause pauses, M mutes, - and + set the volume,"
  "F11 or Alt+Return goes fullscreen and back, Ctrl+Q quits."
  "In a browser, a tap on the left or right half turns too."
  ""
  "Red food makes the worm that eats it one part longer."
  "Uneaten food turns magenta: rotten, and deadly to touch."
  "A head running into a worm bites it in two: the bitten end"
  "becomes a new worm and heads off the other way."
  "Bottom left: the highest part, worm and food numbers."
  "Edge marks: worms and food in the hidden strip beyond."
  "squirmaloo --watch FILE shows a recorded game again."
  "F1 or ? to play")

# bright SHOT OUT: the pixels of SHOT brighter than 200 in every channel, white on black: the
# words, as through either veil the board is far darker.
bright() { convert "$1" -fx '(r > 0.784 && g > 0.784 && b > 0.784) ? 1 : 0' "$2"; }
# rendered POINTS COVERAGE TEXT OUT: TEXT rendered where it covers more than COVERAGE, the share
# that passes 200 over the veil's board (blue, its darkest channel, is 51 under the help veil and
# 108 under the pause veil); prints its width, height and line skip.
rendered() {
  local sizes
  sizes=$("$RENDER_WORDS" "$1" 72 "$WORK/text.pgm" "$3") || fail "render-words $3"
  [ -z "$3" ] || convert "$WORK/text.pgm" -threshold "$2" "$4"
  echo "$sizes"
}
# same_words SHOWN WANTED: at most one pixel in 20 of WANTED's words differing from SHOWN: the
# glyphs' edges, whose coverage lies near the share that passes, may tip either way (another
# language's words, or the same laid out elsewhere, differ in far more).
same_words() {
  local words differ
  words=$(convert "$2" -format '%[fx:round(mean*w*h)]' info:)
  differ=$(compare -metric AE "$1" "$2" /dev/null 2>&1)
  [ "$differ" -le $(( words / 20 )) ]
}

# expected_help W H OUT TITLE LINE... LAST: the help veil's words in a W x H window, laid out as
# the veil does at full size: the title at 18 points and the rest at 11, an empty line a line's
# height; the block centred, the title and the last line centred on their own, each line of the
# block at the block's left; a line's height (11 pixels) of gap after the title and before the
# last line. Positions are kept doubled, as the veil's halves are rounded away from zero.
expected_help() {
  local w=$1 h=$2 out=$3 i n width=0 height=22 x y2 left2
  shift 3
  n=$#
  local widths=() heights=() layers=()
  local texts=("$@")
  for ((i = 0; i < n; i++)); do
    local points=11 tw th skip
    [ $i = 0 ] && points=18
    read -r tw th skip <<< "$(rendered $points 73.1% "${texts[i]}" "$WORK/line$i.png")"
    [ "$tw" = 0 ] && th=$skip
    widths+=("$tw") heights+=("$th")
    [ "$tw" -le "$width" ] || width=$tw
    height=$(( height + th ))
  done
  [ $(( width + 16 )) -le "$w" ] && [ $(( height + 16 )) -le "$h" ] ||
    fail "the help (${width}x$height) does not fit a ${w}x$h window whole"
  y2=$(( h - height ))
  left2=$(( w - width ))
  for ((i = 0; i < n; i++)); do
    if [ $i = 1 ] || [ $i = $(( n - 1 )) ]; then y2=$(( y2 + 22 )); fi
    if [ "${widths[i]}" -gt 0 ]; then
      if [ $i = 0 ] || [ $i = $(( n - 1 )) ]; then x=$(( (w - widths[i]) / 2 )); else x=$(( (left2 + 1) / 2 )); fi
      layers+=(-page "+$x+$(( (y2 + 1) / 2 ))" "$WORK/line$i.png")
    fi
    y2=$(( y2 + 2 * heights[i] ))
  done
  convert -size "${w}x$h" xc:black "${layers[@]}" -background black -compose lighten -layers flatten "$out"
}

help_shot() {
  shot "$WORK/help.png"
  [ "$(pixel "$WORK/help.png" 5 5 | cut -d, -f1)" -lt 70 ] && bright "$WORK/help.png" "$WORK/shown.png" &&
    [ "$(convert "$WORK/shown.png" -format '%[fx:round(mean*w*h)]' info:)" -gt 1500 ]
}
paused_shot() { shot "$WORK/paused.png"; veiled "$WORK/paused.png"; }
stop_game() {
  kill -KILL "$GAME_PID"
  wait "$GAME_PID" 2> /dev/null || true
  GAME_PID=""
}

# shows_help LANGUAGE WANTED OTHER: the first start with LANGUAGE shows the help in the lines of
# the array named WANTED, not in those of OTHER.
shows_help() {
  local -n wanted=$2 other=$3
  rm -f "$XDG_CONFIG_HOME/squirmaloo/settings.ini"
  LANGUAGE=$1 start_game
  find_game_window
  wait_until 10 help_shot || fail "LANGUAGE=$1: no help veil at the first start"
  expected_help "$WIN_W" "$WIN_H" "$WORK/wanted.png" "${wanted[@]}"
  expected_help "$WIN_W" "$WIN_H" "$WORK/other.png" "${other[@]}"
  same_words "$WORK/shown.png" "$WORK/wanted.png" ||
    fail "LANGUAGE=$1: the help veil does not say \"${wanted[0]}\" and the rest (differing: $(compare -metric AE "$WORK/shown.png" "$WORK/wanted.png" /dev/null 2>&1))"
  ! same_words "$WORK/shown.png" "$WORK/other.png" || fail "LANGUAGE=$1: the two languages' help look the same"
  stop_game
}

# shows_pause LANGUAGE WORD OTHER: with LANGUAGE the pause veil's big word is WORD, not OTHER,
# in the veil's middle, cut to its box (the hint under it lies lower down).
shows_pause() {
  LANGUAGE=$1 open_game
  xdotool key p
  wait_until 10 paused_shot || fail "LANGUAGE=$1: no pause veil shown"
  convert "$WORK/paused.png" -crop "400x40+$(( WIN_W / 2 - 200 ))+$(( WIN_H / 2 - 30 ))" +repage \
    -fx '(r > 0.784 && g > 0.784 && b > 0.784) ? 1 : 0' -trim +repage "$WORK/word.png"
  rendered 28 62.5% "$2" "$WORK/wanted.pgm.png" > /dev/null
  rendered 28 62.5% "$3" "$WORK/other.pgm.png" > /dev/null
  convert "$WORK/wanted.pgm.png" -trim +repage "$WORK/wanted.png"
  convert "$WORK/other.pgm.png" -trim +repage "$WORK/other.png"
  [ "$(identify -format '%wx%h' "$WORK/word.png")" = "$(identify -format '%wx%h' "$WORK/wanted.png")" ] &&
    same_words "$WORK/word.png" "$WORK/wanted.png" ||
    fail "LANGUAGE=$1: the pause veil does not say \"$2\" ($(identify -format '%wx%h' "$WORK/word.png") shown)"
  [ "$(identify -format '%wx%h' "$WORK/word.png")" != "$(identify -format '%wx%h' "$WORK/other.png")" ] ||
    ! same_words "$WORK/word.png" "$WORK/other.png" || fail "LANGUAGE=$1: \"$2\" and \"$3\" look the same"
  stop_game
}

shows_help de HELP_DE HELP_EN
shows_help xx HELP_EN HELP_DE
echo "help_seen = true" > "$XDG_CONFIG_HOME/squirmaloo/settings.ini"
shows_pause de Pausiert Paused
shows_pause xx Paused Pausiert
echo "ok: the help and the pause veil in German, and in English for an unknown language"
