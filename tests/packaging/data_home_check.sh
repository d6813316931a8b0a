#!/bin/bash
# The game as the desktop's menu starts it: the installed entry's command (the Exec line, run as a
# launcher runs it) in a folder of its own, under a virtual X display. The score file and its lock land
# in ~/.local/share/korvel (or $XDG_DATA_HOME/korvel), made at the first start, and nothing lands in the
# home folder or where the launcher stood; an earlier ~/KORVEL.SCO moves there once, with its backup,
# saying so on the title page and on standard error; a data home that has its own score file takes
# nothing from the home folder.
# Usage: data_home_check.sh BUILD-DIR SCORE-FILE EMPTY-SCORE-FILE. Exits 77 (skipped) where Xvfb, xdotool, ImageMagick
# or python3 is missing.
set -u
source "$(dirname "$(realpath "$0")")/../support/desktop_session.sh"
begin_desktop_session import convert python3
build=$(realpath "$1")
earlier=$(realpath "$2")
empty=$(realpath "$3")
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }
exec_line=$(sed -n 's/^Exec=//p' "$work/stage/usr/share/applications/korvel.desktop")
command=$(python3 -c '
import shlex, sys
# Desktop entry quoting: double quotes group, backslash escapes inside them.
print(shlex.join(shlex.split(sys.argv[1])))' "$exec_line")
start_virtual_display

# from_menu HOME [XDG_DATA_HOME]: the entry's command with that home, from a folder of the launcher's,
# through the title pages to the board, then SIGTERM (which saves); a title shot in $home.title.png.
from_menu() {
  local home=$1 data=${2:-}
  mkdir -p "$home" "$home.launcher"
  local settings=(HOME="$home" PATH="$work/stage/usr/bin:$PATH")
  if [ -n "$data" ]; then settings+=(XDG_DATA_HOME="$data"); else settings=(-u XDG_DATA_HOME "${settings[@]}"); fi
  (cd "$home.launcher" && exec env "${settings[@]}" sh -c "exec $command" >"$home.out" 2>"$home.err") &
  game_pid=$!
  wait_for_window --onlyvisible --pid "$game_pid" || { fail "no window for $home"; cat "$home.err"; return 1; }
  xdotool windowsize --sync "$window" 640 480
  xdotool windowfocus --sync "$window"
  sleep 0.6
  import -window "$window" "$home.title.png"
  for key in space space space; do xdotool key "$key"; sleep 0.2; done
  sleep 0.3
  kill -TERM "$game_pid"
  wait_end "$game_pid"
  game_pid=
  check "$(basename "$home"): the game ends with status 0" 0 "$ended"
}
files() { (cd "$1" && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' '); }
# Yellow text in the title page's row 21 (picture rows 280 to 293, window rows 384 to 402).
moved_note() {
  convert "$1" -crop 560x18+40+384 -format '%c' histogram:info: | grep -qi 'FFFF55' && echo shown || echo none
}

# --- a first start: the folder is made, and only it ---------------------------------------------
home="$work/first"
if from_menu "$home"; then
  check "first: the home folder holds only the data home's folder" \
    "./.local ./.local/share ./.local/share/korvel ./.local/share/korvel/KORVEL.REC ./.local/share/korvel/KORVEL.SCO ./.local/share/korvel/KORVEL.SCO.lock " \
    "$(files "$home")"
  check "first: nothing where the launcher stood" "" "$(files "$home.launcher")"
  check "first: nothing said" "" "$(cat "$home.err")"
  check "first: no line of moved scores on the title page" none "$(moved_note "$home.title.png")"
fi

# --- an earlier version's score file moves once, with its backup ----------------------------------
home="$work/earlier"
mkdir -p "$home"
cp "$earlier" "$home/KORVEL.SCO"
printf 'backup\r\n' >"$home/KORVEL.SCO.bak"
if from_menu "$home"; then
  folder="$home/.local/share/korvel"
  check "earlier: it says so on standard error" "korvel: moved the scores from $home/KORVEL.SCO to $folder" \
    "$(cat "$home.err")"
  check "earlier: and on the title page" shown "$(moved_note "$home.title.png")"
  check "earlier: the home folder keeps none of them" "./.local ./.local/share ./.local/share/korvel " \
    "$(files "$home" | sed 's|\./\.local/share/korvel/[^ ]* ||g')"
  check "earlier: the scores are in the data home" "$(sed -n 2p "$earlier")" "$(sed -n 2p "$folder/KORVEL.SCO")"
  check "earlier: the backup too, byte for byte" "$(printf 'backup\r\n' | od -c)" "$(od -c <"$folder/KORVEL.SCO.bak")"
fi
# The next start finds them there and says nothing more.
if [ -d "$home/.local" ] && from_menu "$home"; then
  check "earlier, again: nothing said" "" "$(cat "$home.err")"
  check "earlier, again: no line on the title page" none "$(moved_note "$home.title.png")"
fi

# --- never over the data home's own file ----------------------------------------------------------
home="$work/both"
mkdir -p "$home/.local/share/korvel"
cp "$earlier" "$home/KORVEL.SCO"
cp "$empty" "$home/.local/share/korvel/KORVEL.SCO"
if from_menu "$home"; then
  check "both: the home folder's file is left as it was" "$(od -c <"$earlier")" "$(od -c <"$home/KORVEL.SCO")"
  check "both: nothing said" "" "$(cat "$home.err")"
  check "both: the data home keeps its own scores" "" "$(grep -F "$(sed -n 2p "$earlier")" \
    "$home/.local/share/korvel/KORVEL.SCO")"
fi

# --- $XDG_DATA_HOME names the data home ------------------------------------------------------------
home="$work/xdg"
if from_menu "$home" "$work/xdg-data"; then
  check "xdg: the score file is in \$XDG_DATA_HOME/korvel" yes \
    "$([ -s "$work/xdg-data/korvel/KORVEL.SCO" ] && echo yes)"
  check "xdg: the home folder holds nothing" "" "$(files "$home")"
fi

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
