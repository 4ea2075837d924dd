# On Wayland the title libdecor's plugin draws is written from a fontconfig configuration of the
# game's own, which holds DejaVu's folder and nothing else: so fontconfig's whole configuration,
# the per-user file it includes among the rest, is never read before the first frame. A
# configuration the player names in FONTCONFIG_FILE is read instead, and shows.
source "$(dirname "$0")/weston.sh"
start_weston
# The same rules both ways: text drawn without antialiasing, which no title drawn from the game's
# configuration has.
rules='<match target="font"><edit name="antialias" mode="assign"><bool>false</bool></edit></match>'

# caption_pixels FILE: the caption's letters in a kept title bar, as light pixels on the dark bar
# well beyond the three buttons' strokes.
caption_pixels() {
  convert "$1" -crop "$(( WIN_W - 100 ))x24+0+0" +repage -colorspace gray \
    -threshold 50% -format '%[fx:round(mean*w*h)]' info:
}

# title FILE: starts the game, keeps the 24-pixel title bar above its client area in FILE once
# the decorations have drawn its caption (they may commit the bar after the game's first frame),
# ends it.
title() {
  start_game_on_wayland
  find_wayland_window
  [ "$WIN_Y" -ge 24 ] || fail "no room for a title bar above the client area at y=$WIN_Y"
  captioned() {
    wshot "$WORK/screen.png"
    convert "$WORK/screen.png" -crop "${WIN_W}x24+${WIN_X}+$(( WIN_Y - 24 ))" +repage "$1"
    [ "$(caption_pixels "$1")" -gt 300 ]
  }
  wait_until 10 captioned "$1" || fail "the title bar shows no caption ($(caption_pixels "$1") light pixels)"
  kill -TERM "$GAME_PID"
  wait_for_exit 10
  [ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after SIGTERM"
}

title "$WORK/plain.png"
mkdir -p "$XDG_CONFIG_HOME/fontconfig"
echo "<fontconfig>$rules</fontconfig>" > "$XDG_CONFIG_HOME/fontconfig/fonts.conf"
title "$WORK/per-user.png"
same_as "$WORK/plain.png" "$WORK/per-user.png" ||
  fail "the per-user fontconfig file changed the title: fontconfig's own configuration was read"
rm "$XDG_CONFIG_HOME/fontconfig/fonts.conf"

echo "<fontconfig><include>/etc/fonts/fonts.conf</include>$rules</fontconfig>" > "$WORK/named.conf"
FONTCONFIG_FILE="$WORK/named.conf" title "$WORK/named.png"
! same_as "$WORK/plain.png" "$WORK/named.png" || fail "the configuration in FONTCONFIG_FILE did not reach the title"
echo "ok: on Wayland the title's font comes from the game's own fontconfig configuration, or the player's named one"
