# uninstall.sh SOURCE: the uninstall (cmake/uninstall.cmake, the `uninstall` target) on records
# written by hand in a scratch folder: a prefix with an install in it, and beside it a victim
# file outside the prefix that a forged or tampered record names with its right SHA-256. Every
# record below but the install's own is refused whole: nothing removed, one line naming why, as
# is the install's own once a folder of it has been made a link.
# Run as the user running the test and, where it is root, as an ordinary user too (nobody); as
# root it is the path `sudo cmake --build BUILD --target uninstall` takes.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
# The script as the ordinary user reads it too, wherever the checkout lies (a folder of root's own
# may be closed to others).
script=$work/uninstall.cmake
cp "$source/cmake/uninstall.cmake" "$script"
chmod 644 "$script"
sum() { sha256sum "$1" | cut -d' ' -f1; }

# scene OWNER: the prefix with the install's two files in a folder it made and one file of
# another program, the victim outside it, all owned by OWNER.
scene() {
  rm -rf "$work/scene"
  mkdir -p "$work/scene/prefix/share/squirmaloo" "$work/scene/victim"
  prefix=$work/scene/prefix
  victim=$work/scene/victim/file
  record=$work/scene/install-record.txt
  echo "sound" > "$prefix/share/squirmaloo/eat.wav"
  echo "manual" > "$prefix/share/squirmaloo/README"
  echo "another program's" > "$prefix/share/other"
  echo "the player's own" > "$victim"
  install_lines="prefix $prefix
file $(sum "$prefix/share/squirmaloo/eat.wav") $prefix/share/squirmaloo/eat.wav
file $(sum "$prefix/share/squirmaloo/README") $prefix/share/squirmaloo/README
folder $prefix/share/squirmaloo"
  chown -R "$1" "$work/scene"
}

# uninstall AS: runs the uninstall on the record as user AS; sets status and output.
uninstall() {
  status=0
  if [ "$1" = "$(id -un)" ]; then
    output=$(cmake -DRECORD="$record" -P "$script" 2>&1) || status=$?
  else
    output=$(setpriv --reuid="$1" --regid="$(id -g "$1")" --clear-groups \
      cmake -DRECORD="$record" -P "$script" 2>&1) || status=$?
  fi
}

# untouched: the refused uninstall removed nothing at all.
untouched() {
  [ -f "$victim" ] && [ -f "$prefix/share/squirmaloo/eat.wav" ] && [ -f "$prefix/share/squirmaloo/README" ] &&
    [ -f "$prefix/share/other" ] && [ -e "$record" ]
}

users=("$(id -un)")
[ "$(id -u)" != 0 ] || users+=(nobody)

for user in "${users[@]}"; do
  # A record naming a file outside the prefix, or a folder: through .., or anywhere at all.
  for forged in "file VICTIM_SUM PREFIX/../victim/file" "file VICTIM_SUM VICTIM" "folder PREFIX/../victim" \
      "folder PREFIX"; do
    scene "$user"
    line=${forged//VICTIM_SUM/$(sum "$victim")}
    line=${line//PREFIX/$prefix}
    line=${line//VICTIM/$victim}
    entry=${line##* }
    printf '%s\n%s\n' "$install_lines" "$line" > "$record"
    chown "$user" "$record"
    uninstall "$user"
    [ "$status" != 0 ] || fail "$user: the uninstall of a record naming $entry succeeded: $output"
    untouched || fail "$user: the refused uninstall removed files ($line): $output"
    grep -qxF "   Nothing uninstalled: $entry is not inside the install's prefix $prefix" <<< "$output" ||
      fail "$user: the refusal does not name $entry: $output"
  done

  # A folder of the install moved elsewhere (outside the prefix or within it) and a link left
  # in its place: the files it leads to stay.
  for moved in "share/squirmaloo OUTSIDE" "share OUTSIDE" "share/squirmaloo PREFIX/moved"; do
    scene "$user"
    read -r folder target <<< "$moved"
    target=${target//OUTSIDE/$work/scene/elsewhere}
    target=${target//PREFIX/$prefix}
    mv "$prefix/$folder" "$target"
    ln -s "$target" "$prefix/$folder"
    printf '%s\n' "$install_lines" > "$record"
    chown -h "$user" "$record" "$prefix/$folder"
    uninstall "$user"
    [ "$status" != 0 ] || fail "$user: the uninstall went through the link $folder: $output"
    inner=share/squirmaloo/eat.wav
    [ -f "$target/${inner#"$folder"/}" ] || fail "$user: the uninstall removed a file through the link $folder: $output"
    [ -L "$prefix/$folder" ] && [ -f "$victim" ] && [ -e "$record" ] || fail "$user: the refused uninstall removed files"
    grep -qxF "   Nothing uninstalled: $prefix/$folder is a link the install did not make, on the way to $prefix/share/squirmaloo/eat.wav" \
      <<< "$output" || fail "$user: the refusal does not name the link $folder: $output"
  done

  # A record the user running the uninstall does not own, or one others can write.
  scene "$user"
  for tampered in "owned by another" "group-writable" "world-writable"; do
    [ "$tampered" != "owned by another" ] || [ "$(id -u)" = 0 ] || continue
    printf '%s\n' "$install_lines" > "$record"
    chmod 644 "$record"
    chown "$user" "$record"
    case $tampered in
      "owned by another") if [ "$user" = nobody ]; then chown root "$record"; else chown nobody "$record"; fi
                          wanted="belongs to user" ;;
      group-writable) chmod 664 "$record"; wanted="can be written by others than its owner (mode 664)" ;;
      world-writable) chmod 646 "$record"; wanted="can be written by others than its owner (mode 646)" ;;
    esac
    uninstall "$user"
    [ "$status" != 0 ] || fail "$user: the uninstall followed a record $tampered: $output"
    untouched || fail "$user: the refused uninstall of a record $tampered removed files: $output"
    grep -qF "   Nothing uninstalled: $record $wanted" <<< "$output" ||
      fail "$user: the refusal of a record $tampered: $output"
  done

  # The install's own record: its files and the folder it made go, nothing else.
  scene "$user"
  printf '%s\n' "$install_lines" > "$record"
  chown "$user" "$record"
  uninstall "$user"
  [ "$status" = 0 ] || fail "$user: the uninstall of the install's own record: $output"
  [ ! -e "$prefix/share/squirmaloo" ] || fail "$user: the install's folder is still there"
  [ -f "$prefix/share/other" ] && [ -f "$victim" ] || fail "$user: the uninstall removed other files"
  [ ! -e "$record" ] || fail "$user: the record is still there"
  echo "ok: $user: forged and tampered records and links refused whole, the install's own followed"
done
